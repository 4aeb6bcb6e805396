#pragma once

namespace gm {
class Scene;
}

// The rampage "GamePlay" scene in free play: an open level with obstacles and
// animals of every kind, the gorilla with its cameras, and the touch HUD.
void buildRampageGamePlayScene(gm::Scene& scene);
