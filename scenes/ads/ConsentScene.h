#pragma once

namespace gm {
class Scene;
}

// Build position 0 of both games: the consent question, then the first menu.
// Nothing here asks for an advert or starts a download before the answer.
void buildConsentScene(gm::Scene& scene);
