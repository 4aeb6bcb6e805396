#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace gm {
class Scene;
class SceneObject;
class Transform;
}  // namespace gm

// Canvas elements of the consent and promotion screens, placed in canvas units
// of an 800 x 480 reference screen.
class AdsUi {
 public:
  AdsUi() = delete;

  static gm::SceneObject& canvas(gm::Scene& scene, const std::string& name, int sortingOrder);
  // A plain rectangle; anchor is a fraction of the parent, position and size canvas units from it.
  static gm::SceneObject& panel(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, gm::Color color);
  static gm::SceneObject& text(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 position,
                               glm::vec2 size, const std::string& text, int fontSize);
  // A coloured button with a centred label; onClick runs on a tap.
  static gm::SceneObject& button(gm::Scene& scene, const std::string& name, gm::Transform& parent, glm::vec2 anchor,
                                 glm::vec2 position, glm::vec2 size, gm::Color color, const std::string& label,
                                 std::function<void()> onClick);
};
