#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace gm {
class Scene;
class SceneObject;
class Transform;
class UiButton;
class UiImage;
class UiText;
}  // namespace gm

// Builders for the hunt game's screen-space panels, on an 800 x 480
// reference canvas. Positions are canvas units from the parent's centre.
class HuntUi {
 public:
  HuntUi() = delete;

  static constexpr glm::vec2 kReference{800.0f, 480.0f};

  static gm::SceneObject& canvas(gm::Scene& scene, const std::string& name, int sortingOrder);
  // Fills its parent; shown unless hidden later.
  static gm::SceneObject& panel(const std::string& name, gm::Transform& parent, gm::Color color);
  static gm::UiImage& image(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                            gm::Color color, std::shared_ptr<gm::Sprite> sprite = nullptr);
  static gm::UiText& label(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size, int fontSize,
                           const std::string& text, gm::Color color = gm::Color::white());
  // A rounded button with a caption; onClick belongs to the scene.
  static gm::UiButton& button(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                              const std::string& caption, gm::Color color, std::function<void()> onClick);
  static std::shared_ptr<gm::Sprite> roundedSprite(glm::vec2 size);
  // A round badge with a short text: the switches' on and off pictures.
  static std::shared_ptr<gm::Sprite> badge(const std::string& name, gm::Color fill, gm::Color rim);
};
