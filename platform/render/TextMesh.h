#pragma once
#include <string>

#include <glm/glm.hpp>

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
  // The world matrix the text is laid out and drawn with: its object's, with
  // the smaller of its X and Y scales on both, so glyphs keep their shape
  // when a layout stretches or squeezes what the text sits on (they shrink
  // to fit instead).
  glm::mat4 textWorld() const;
  static glm::mat4 keepingAspect(const glm::mat4& world);
};

}  // namespace gm
