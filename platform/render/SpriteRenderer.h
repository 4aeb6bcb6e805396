#pragma once
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace gm {

// Draws a sprite in the object's XY plane, facing -Z (towards a camera behind it).
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;  // none draws nothing
  bool flipX = false;
  bool flipY = false;

  RenderKind kind() const override { return RenderKind::Sprite; }
  Bounds bounds() const override;
};

}  // namespace gm
