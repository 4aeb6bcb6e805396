/*
 * Builds a flat disc from a centre point and rings of vertices, with the fade held in vertex
 * alpha. shared hands out one disc for the whole process, and geometry builds the vertices on the
 * first call and returns the kept ones after that.
 */
#include "assets/organic/SoftDisc.h"

#include <algorithm>
#include <cmath>

namespace gm {
namespace {

constexpr int kRings = 5;
constexpr int kSpokes = 28;

// Opaque at the middle, fading to nothing at the rim: a shadow's penumbra.
float shadeAt(float radius) {
  // Full up to radius 0.15 and gone at 0.5; halfway, at 0.325, t is 0.5 and so is the alpha.
  const float t = std::clamp((radius - 0.15f) / 0.35f, 0.0f, 1.0f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

ShapedGeometry makeDisc() {
  ShapedGeometry g;
  const glm::vec3 up(0, 1, 0);
  g.vertices.push_back({glm::vec3(0.0f), up, glm::vec4(1.0f)});
  for (int ring = 1; ring <= kRings; ++ring) {
    const float radius = 0.5f * static_cast<float>(ring) / kRings;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      const float angle = 6.2831853f * static_cast<float>(spoke) / kSpokes;
      g.vertices.push_back({glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle)), up,
                            glm::vec4(1.0f, 1.0f, 1.0f, shadeAt(radius))});
    }
  }
  const auto at = [](int ring, int spoke) {
    // Vertex 0 is the centre, so ring 1 starts at 1 and ring 2 at 29; the modulo joins the last
    // spoke to the first: at(1, 28) is 1.
    return static_cast<std::uint32_t>(1 + (ring - 1) * kSpokes + (spoke % kSpokes));
  };
  // Counter-clockwise seen from above: from +y, angle grows from +x towards +z, which is clockwise.
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    g.indices.insert(g.indices.end(), {0u, at(1, spoke + 1), at(1, spoke)});
  }
  for (int ring = 1; ring < kRings; ++ring) {
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      g.indices.insert(g.indices.end(), {at(ring, spoke), at(ring, spoke + 1), at(ring + 1, spoke + 1)});
      g.indices.insert(g.indices.end(), {at(ring, spoke), at(ring + 1, spoke + 1), at(ring + 1, spoke)});
    }
  }
  return g;
}

}  // namespace

std::shared_ptr<const SoftDisc> SoftDisc::shared() {
  static const auto disc = std::make_shared<const SoftDisc>();
  return disc;
}

const ShapedGeometry& SoftDisc::geometry(int) const {
  if (!made_) made_ = makeDisc();
  return *made_;
}

}  // namespace gm
