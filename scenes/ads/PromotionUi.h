#pragma once

namespace gm {
class Scene;
class SceneObject;
}  // namespace gm

// The promotion download and button of a menu. The first menu of a run keeps
// its initializer across scene loads; the copies later loads build go away.
class PromotionUi {
 public:
  PromotionUi() = delete;

  // Returns the button, which panels may show and hide with themselves.
  static gm::SceneObject& addTo(gm::Scene& scene);
};
