#pragma once

namespace gm {
class Scene;
}
namespace Kelvo {
class GameController;
}

// The hunt level's pause, complete and failed panels move the banner, ask for
// their interstitials and show the promotion button while they show. Call it
// once the panels are built and hidden.
void addHuntGamePlayAdverts(gm::Scene& scene, Kelvo::GameController& game);
