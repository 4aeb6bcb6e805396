#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/render/Color.h"

namespace gm {

enum class RenderKind { Mesh, Sprite, Text };

// Something a camera draws for its object. Disabled, or on an inactive
// object, it is not drawn: it is on the rendering system's list only while enabled.
class Renderer : public Behaviour {
 public:
  void onEnable() final;
  void onDisable() final;

  Color color = Color::white();  // tint; alpha below 1 draws see-through
  int sortingOrder = 0;          // among sprites and texts: higher draws later (on top)

  virtual RenderKind kind() const = 0;
  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
  // A number no other renderer of this process has had; a copy gets its own.
  // A GL backend knows a part again by it from frame to frame.
  std::uint32_t drawId() const { return drawId_.value; }

 private:
  struct DrawId {
    DrawId();
    DrawId(const DrawId&) : DrawId() {}
    DrawId& operator=(const DrawId&) { return *this; }
    std::uint32_t value;
  };
  DrawId drawId_;
};

}  // namespace gm
