#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAnchor.h"

namespace gm {
class SceneObject;
class Transform;
}  // namespace gm

// Flat-coloured sprites and sprite objects with colliders for the rampage HUD.
class HudSprites {
 public:
  HudSprites() = delete;

  // A one-unit square sprite of one colour.
  static std::shared_ptr<gm::Sprite> solid(const std::string& name, gm::Color color);
  // A sprite object with a box collider the HUD rays can hit, sized w x h units.
  static gm::SceneObject& button(const std::string& name, gm::Transform& parent, glm::vec2 position, glm::vec2 size,
                                 gm::Color color, int sortingOrder = 1);
  // A sprite object without a collider.
  static gm::SceneObject& panel(const std::string& name, gm::Transform& parent, glm::vec2 position, glm::vec2 size,
                                gm::Color color, int sortingOrder = 0);
  // The same showing a one-unit picture, with a collider when `hittable`.
  static gm::SceneObject& picture(const std::string& name, gm::Transform& parent, glm::vec2 position, glm::vec2 size,
                                  std::shared_ptr<gm::Sprite> sprite, int sortingOrder, bool hittable = false);
  // A text mesh object.
  // Grows a hittable picture's collider to a finger's height (1.2 HUD units,
  // 47 pixels of a phone 390 high) when it is lower; it looks as before.
  static void reachFinger(gm::SceneObject& picture, glm::vec2 size);
  static gm::SceneObject& label(const std::string& name, gm::Transform& parent, glm::vec2 position,
                                const std::string& text, float characterSize, int sortingOrder = 5,
                                gm::TextAnchor anchor = gm::TextAnchor::MiddleCenter);
};
