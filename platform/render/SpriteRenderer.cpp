/*
 * Computes the sprite's world box from its size and pivot.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"

namespace gm {

Bounds SpriteRenderer::bounds() const {
  // Without a sprite, the box is a point at the object.
  if (!sprite) return Bounds{transform().position(), glm::vec3(0.0f)};
  const glm::vec2 size = sprite->worldSize();
  // Pivot (0.5, 0) with size 2 x 1 puts the centre at (0, 0.5).
  const glm::vec2 centre = (glm::vec2(0.5f) - sprite->pivot()) * size;
  return transformBounds(transform().localToWorldMatrix(), Bounds{glm::vec3(centre, 0.0f), glm::vec3(size, 0.0f)});
}

}  // namespace gm
