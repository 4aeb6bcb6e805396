#pragma once

namespace gm {
class Scene;
}

// The hunt "GamePlay" scene: the hunting ground, its herd, the player animal,
// the HUD and the game controller with the level table.
void buildHuntGamePlayScene(gm::Scene& scene);
