#pragma once

namespace gm {
class Scene;
}

// Stand-in until the consent screen exists.
// Build position 0: answers the consent question at once and opens position 1.
void buildRampageConsentPlaceholder(gm::Scene& scene);
