#pragma once

namespace gm {
class Scene;
class SceneObject;
}  // namespace gm
namespace Kelvo {
class GameController;
}

// The overlay panels of the hunt "GamePlay" scene, over its HUD: gameplay
// (the pause button), pause, level complete, level failed, loading and the
// revive offer, wired to the game controller with the scene's audio
// controller. The objective panel the HUD made (when given) gets the level's
// objective text from the controller's level table, so call this once the
// levels are set.
void buildHuntGamePlayPanels(gm::Scene& scene, Kelvo::GameController& game, gm::SceneObject* objectivePanel);
