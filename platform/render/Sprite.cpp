/*
 * Builds sprites and turns their pixel rect into world units; a pixelsPerUnit of zero or below
 * becomes 100, so worldSize() never divides by zero.
 */
#include "platform/render/Sprite.h"

namespace gm {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, float pixelsPerUnit, glm::vec2 pivot)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      pivot_(pivot) {}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  // Name and size are read before the texture is moved away below; a null texture gives an empty
  // name.
  const std::string name = texture ? texture->name() : std::string();
  const Rect rect =
      texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{};
  return std::make_shared<Sprite>(name, std::move(texture), rect, pixelsPerUnit);
}

glm::vec2 Sprite::worldSize() const { return rect_.size() / pixelsPerUnit_; }

}  // namespace gm
