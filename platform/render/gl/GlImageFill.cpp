/*
 * Cuts an image down to its filled part and adds that part to a quad batch as textured triangles.
 * The fill is worked out in fractions of the rectangle, and one mapping turns a fraction into both
 * position and texture coordinate, so a partial fill crops the picture instead of squeezing it.
 */
#include "platform/render/gl/GlImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gm {
namespace {

// Triangles in a full turn, 7.5 degrees apiece. From an origin at the middle of a side, the corner
// at 45 degrees then falls exactly on step 6.
constexpr int kRadialSteps = 48;

struct RectMapping {
  Rect rect;
  glm::vec2 uvTopLeft;
  glm::vec2 uvBottomRight;

  // A point given as fractions of the rect (y up) to a vertex.
  QuadVertex at(glm::vec2 f, const glm::vec4& color) const {
    const glm::vec3 p(rect.x + f.x * rect.width, rect.y + f.y * rect.height, 0.0f);
    // v runs against y: fraction 0 is the rect's bottom and takes uvBottomRight.y.
    const glm::vec2 uv(uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * f.x,
                       uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * f.y);
    return {p, uv, color};
  }
  void quad(GlQuadBatch& batch, GLuint texture, glm::vec2 lo, glm::vec2 hi, const glm::vec4& color) const {
    const QuadVertex a = at(lo, color), b = at({hi.x, lo.y}, color), c = at(hi, color), d = at({lo.x, hi.y}, color);
    batch.triangle(texture, a, b, c);
    batch.triangle(texture, a, c, d);
  }
};

// Where the ray from the centre at an angle (0 = up, growing clockwise) leaves the unit square.
glm::vec2 edgePoint(float angle) {
  const glm::vec2 d(std::sin(angle), std::cos(angle));
  // Stretches the direction until its larger component is 0.5. At 45 degrees both are about 0.707,
  // so t is 0.707 and the point is the corner (1, 1); the divisor can't reach 0.
  const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return glm::vec2(0.5f) + d * t;
}

}  // namespace

void addFilledImage(GlQuadBatch& batch, GLuint texture, const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                    const glm::vec4& color, const ImageFill& fill) {
  const RectMapping map{rect, uvTopLeft, uvBottomRight};
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  switch (fill.method) {
    case FillMethod::Horizontal:
      if (fill.origin == 0) {
        map.quad(batch, texture, {0, 0}, {amount, 1}, color);
      } else {
        map.quad(batch, texture, {1 - amount, 0}, {1, 1}, color);
      }
      return;
    case FillMethod::Vertical:
      if (fill.origin == 0) {
        map.quad(batch, texture, {0, 0}, {1, amount}, color);
      } else {
        map.quad(batch, texture, {0, 1 - amount}, {1, 1}, color);
      }
      return;
    case FillMethod::Radial360: {
      // Origins 0 bottom, 1 right, 2 top, 3 left, as angles measured clockwise from up.
      const float pi = std::numbers::pi_v<float>;
      // The mask keeps the index within the four entries for whatever origin is given.
      const float start = std::array<float, 4>{pi, pi / 2, 0.0f, 3 * pi / 2}[static_cast<std::size_t>(fill.origin & 3)];
      // A quarter clockwise from the bottom sweeps from 180 to 270 degrees, ending at the left.
      // The two directions wind their triangles oppositely, so both show only with culling off.
      const float sweep = 2 * pi * amount * (fill.clockwise ? 1.0f : -1.0f);
      const QuadVertex centre = map.at({0.5f, 0.5f}, color);
      // A quarter fill takes 12 triangles, and a sliver still gets one.
      const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * amount)));
      for (int i = 0; i < steps; ++i) {
        const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        batch.triangle(texture, centre, map.at(edgePoint(a0), color), map.at(edgePoint(a1), color));
      }
      return;
    }
  }
}

}  // namespace gm
