/*
 * Sizes world text without measuring glyphs: the line height comes from the font settings, the
 * width from a character count. The resulting box is offset by the anchor and carried into the
 * world by the same aspect-keeping matrix that textWorld() returns.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace gm {
namespace {
constexpr float kAdvancePerLineHeight = 0.5f;  // an average glyph is half as wide as a line is high
}

float TextMesh::lineHeight() const {
  const int size = fontSize > 0 ? fontSize : 10;
  return static_cast<float>(size) * characterSize / 10.0f;
}

glm::mat4 TextMesh::keepingAspect(const glm::mat4& world) {
  const float x = glm::length(glm::vec3(world[0]));
  const float y = glm::length(glm::vec3(world[1]));
  // A zero scale would divide by zero below, and equal scales need no change.
  if (x <= 0.0f || y <= 0.0f || x == y) return world;
  // Scales of 4 and 2 both become 2: X is multiplied by 0.5, Y by 1.
  const float both = std::min(x, y);
  glm::mat4 kept = world;
  kept[0] *= both / x;
  kept[1] *= both / y;
  return kept;
}

glm::mat4 TextMesh::textWorld() const { return keepingAspect(transform().localToWorldMatrix()); }

Bounds TextMesh::bounds() const {
  std::size_t lines = 1, longest = 0, current = 0;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  // With line height and spacing 1, "ab\nabcd" has 2 lines, the longest 4, so it measures 2 x 2;
  // UpperLeft puts its centre at (1, -1).
  const float h = lineHeight();
  const glm::vec2 size(static_cast<float>(longest) * h * kAdvancePerLineHeight,
                       h * (1.0f + static_cast<float>(lines - 1) * lineSpacing));
  // The anchor point sits on the object's position.
  const glm::vec2 centre((0.5f - textAnchorX(anchor)) * size.x, (0.5f - textAnchorY(anchor)) * size.y);
  return transformBounds(textWorld(), Bounds{glm::vec3(centre, 0.0f), glm::vec3(size, 0.0f)});
}

}  // namespace gm
