#pragma once

namespace gm {
class Scene;
}

// The hunt "Menu" scene: main panel, settings, level selection, store, quit,
// loading, the daily reward and the offer panel.
void buildHuntMenuScene(gm::Scene& scene);
