#pragma once
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextAnchor.h"

namespace gm {

// Text drawn in the world, in the object's XY plane facing -Z. A line is
// fontSize * characterSize / 10 world units high (so font size 10 at character
// size 1 gives one unit).
class TextMesh : public Renderer {
 public:
  std::string text;
  int fontSize = 10;  // points; 0 reads as 10
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAnchor alignment = TextAnchor::UpperLeft;  // only the horizontal part is used

  RenderKind kind() const override { return RenderKind::Text; }
  Bounds bounds() const override;
  // World units of one line before the object's scale.
  float lineHeight() const;
};

}  // namespace gm
