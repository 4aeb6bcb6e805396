#pragma once

namespace gm {
class Scene;
}

// Stand-ins until the consent screen and the menus exist.
// Build position 0: answers the consent question at once and opens position 1.
void buildRampageConsentPlaceholder(gm::Scene& scene);
// "Mainmenu2": a label and a play button that opens "GamePlay".
void buildRampageMainMenuPlaceholder(gm::Scene& scene);
