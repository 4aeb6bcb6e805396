#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace gm {

// A picture cut from a texture: the rect in texture pixels (y up from the
// texture's bottom), how many of those pixels make one world unit, and the
// pivot (0..1 of the rect, default centre) that sits on the object's position.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, float pixelsPerUnit = 100.0f,
         glm::vec2 pivot = {0.5f, 0.5f});

  // The whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  glm::vec2 pivot() const { return pivot_; }
  // Size in world units before the object's scale.
  glm::vec2 worldSize() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  float pixelsPerUnit_ = 100.0f;
  glm::vec2 pivot_{0.5f, 0.5f};
};

}  // namespace gm
