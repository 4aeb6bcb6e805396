#pragma once

namespace gm {
class Scene;
}

// The rampage "GamePlay" scene, a career level or free play by the stored
// "Level": an open level with obstacles, animals of every kind, hunters and
// soldiers, the gorilla with its cameras, the touch HUD, the objectives dialog
// and the level clock.
void buildRampageGamePlayScene(gm::Scene& scene);
