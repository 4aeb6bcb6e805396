/*
 * Folds a list of simple solids, in the order they were added, into one signed distance, and
 * derives colour, normals and a bounding box from the same list. The adding calls append a piece
 * and return the shape for chaining. carved and ruffled alter the last piece, so they must follow
 * the call that added it. A carved piece cuts only what came before it.
 */
#include "assets/organic/SdfShape.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

namespace gm {
namespace {

float smoothUnion(float a, float b, float k) {
  if (k <= 0.0f) return std::min(a, b);
  // h is 1 where both distances agree and 0 once they differ by k, so the seam sinks by at most k
  // / 4: a = b = 0 with k = 0.06 gives -0.015, just inside the solid.
  const float h = std::max(k - std::abs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

float smoothCut(float from, float cut, float k) {
  if (k <= 0.0f) return std::max(from, -cut);
  // Cutting is an intersection with the outside of the other solid, hence -cut; the rounding is
  // added here, which takes material off the rim.
  const float h = std::max(k - std::abs(from + cut), 0.0f) / k;
  return std::max(from, -cut) + h * h * k * 0.25f;
}

glm::mat3 inverseTurn(glm::vec3 eulerDegrees) { return glm::transpose(glm::mat3_cast(quatFromEuler(eulerDegrees))); }

// Smooth bumps in -1 .. 1, without a pattern a viewer would pick out.
float bumps(glm::vec3 p) {
  const float a = std::sin(p.x * 1.7f + 0.3f) * std::sin(p.y * 1.3f + 1.1f) * std::sin(p.z * 1.9f + 0.7f);
  const glm::vec3 q = p * 2.3f + glm::vec3(p.y, p.z, p.x) * 0.7f;
  const float b = std::sin(q.x + 2.0f) * std::sin(q.y + 0.4f) * std::sin(q.z + 1.6f);
  return 0.65f * a + 0.35f * b;
}

}  // namespace

SdfShape::Piece& SdfShape::add(Kind kind, Color color, float blend) {
  Piece& piece = pieces_.emplace_back();
  piece.kind = kind;
  piece.color = color;
  piece.blend = blend;
  return piece;
}

SdfShape& SdfShape::ellipsoid(glm::vec3 centre, glm::vec3 radii, Color color, float blend, glm::vec3 euler) {
  Piece& piece = add(Kind::Ellipsoid, color, blend);
  piece.a = centre;
  // Radii are divisors in smoothDistance, so none may reach zero.
  piece.b = glm::max(radii, glm::vec3(1e-3f));
  piece.toLocal = inverseTurn(euler);
  return *this;
}

SdfShape& SdfShape::limb(glm::vec3 from, glm::vec3 to, float rFrom, float rTo, Color color, float blend) {
  Piece& piece = add(Kind::Limb, color, blend);
  piece.a = from;
  piece.b = to;
  piece.ra = rFrom;
  piece.rb = rTo;
  return *this;
}

SdfShape& SdfShape::roundedBox(glm::vec3 centre, glm::vec3 halfSize, float rounding, Color color, float blend,
                               glm::vec3 euler) {
  Piece& piece = add(Kind::Box, color, blend);
  piece.a = centre;
  piece.b = halfSize;
  // More rounding than the smallest half side would turn the inner box of smoothDistance inside
  // out.
  piece.ra = std::min(rounding, std::min(halfSize.x, std::min(halfSize.y, halfSize.z)));
  piece.toLocal = inverseTurn(euler);
  return *this;
}

SdfShape& SdfShape::carved() {
  if (!pieces_.empty()) pieces_.back().carve = true;
  return *this;
}

SdfShape& SdfShape::ruffled(float amount, float frequency) {
  if (!pieces_.empty()) {
    pieces_.back().ruffle = amount;
    pieces_.back().ruffleFrequency = frequency;
  }
  return *this;
}

SdfShape& SdfShape::pattern(Pattern paint) {
  pattern_ = std::move(paint);
  return *this;
}

float SdfShape::pieceDistance(const Piece& piece, glm::vec3 p) {
  const float ruffle = piece.ruffle > 0.0f ? piece.ruffle * bumps(p * piece.ruffleFrequency) : 0.0f;
  return smoothDistance(piece, p) + ruffle;
}

float SdfShape::smoothDistance(const Piece& piece, glm::vec3 p) {
  switch (piece.kind) {
    case Kind::Ellipsoid: {
      // A close bound of an ellipsoid's distance, exact on its surface.
      const glm::vec3 q = piece.toLocal * (p - piece.a);
      const float k0 = glm::length(q / piece.b);
      const float k1 = glm::length(q / (piece.b * piece.b));
      // For radii (2, 1, 1) and q = (4, 0, 0), k0 is 2 and k1 is 1, giving the true distance 2. At
      // the centre k1 vanishes, and the smallest radius stands in, negative for inside.
      return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(piece.b.x, std::min(piece.b.y, piece.b.z));
    }
    case Kind::Limb: {
      const glm::vec3 ab = piece.b - piece.a;
      // A limb of no length gives t = 0 and so a ball of radius ra.
      const float t = std::clamp(glm::dot(p - piece.a, ab) / std::max(glm::dot(ab, ab), 1e-8f), 0.0f, 1.0f);
      return glm::length(p - (piece.a + ab * t)) - (piece.ra + (piece.rb - piece.ra) * t);
    }
    case Kind::Box: {
      // The box is shrunk by its rounding here and grown back by the final - ra, which rounds the
      // corners and keeps the outer size.
      const glm::vec3 q = glm::abs(piece.toLocal * (p - piece.a)) - piece.b + piece.ra;
      return glm::length(glm::max(q, glm::vec3(0.0f))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f) - piece.ra;
    }
  }
  return 1e9f;
}

float SdfShape::distance(glm::vec3 p) const {
  // Far enough out that an ordinary first piece is taken as it is; a carved piece with nothing
  // before it leaves the space empty.
  float d = 1e9f;
  for (const Piece& piece : pieces_) {
    const float e = pieceDistance(piece, p);
    d = piece.carve ? smoothCut(d, e, piece.blend) : smoothUnion(d, e, piece.blend);
  }
  return d;
}

Color SdfShape::colorAt(glm::vec3 p) const {
  // The pieces nearest the point colour it, shading into each other where they melt together.
  float nearest = 1e9f;
  for (const Piece& piece : pieces_) {
    if (!piece.carve) nearest = std::min(nearest, pieceDistance(piece, p));
  }
  glm::vec3 sum(0.0f);
  float weights = 0.0f;
  for (const Piece& piece : pieces_) {
    if (piece.carve) continue;
    const float gap = pieceDistance(piece, p) - nearest;
    // The nearest piece weighs 1; with blend 0.06 another fades to about 0.37 at a gap of 0.021.
    // The floor keeps a blend of 0 from dividing by zero.
    const float w = std::exp(-gap / std::max(piece.blend * 0.35f, 0.004f));
    sum += w * glm::vec3(piece.color.r, piece.color.g, piece.color.b);
    weights += w;
  }
  const glm::vec3 mixed = weights > 0.0f ? sum / weights : glm::vec3(1.0f);
  const Color base(mixed.r, mixed.g, mixed.b);
  return pattern_ ? pattern_(p, base) : base;
}

glm::vec3 SdfShape::normalAt(glm::vec3 p, float step) const {
  const glm::vec3 dx(step, 0, 0), dy(0, step, 0), dz(0, 0, step);
  const glm::vec3 g(distance(p + dx) - distance(p - dx), distance(p + dy) - distance(p - dy),
                    distance(p + dz) - distance(p - dz));
  const float length = glm::length(g);
  return length > 1e-9f ? g / length : glm::vec3(0, 1, 0);
}

void SdfShape::bounds(glm::vec3& lo, glm::vec3& hi) const {
  // With no solid piece the box stays inverted, lo above hi.
  lo = glm::vec3(1e9f);
  hi = glm::vec3(-1e9f);
  for (const Piece& piece : pieces_) {
    if (piece.carve) continue;
    glm::vec3 reach(0.0f);
    glm::vec3 centre(0.0f);
    switch (piece.kind) {
      case Kind::Ellipsoid:
        centre = piece.a;
        // The largest radius on each axis holds the ellipsoid however it is turned.
        reach = glm::vec3(std::max(piece.b.x, std::max(piece.b.y, piece.b.z)));
        break;
      case Kind::Limb:
        lo = glm::min(lo, glm::min(piece.a - piece.ra, piece.b - piece.rb) - piece.ruffle);
        hi = glm::max(hi, glm::max(piece.a + piece.ra, piece.b + piece.rb) + piece.ruffle);
        continue;
      case Kind::Box:
        centre = piece.a;
        reach = glm::vec3(glm::length(piece.b));
        break;
    }
    reach += piece.ruffle;
    lo = glm::min(lo, centre - reach);
    hi = glm::max(hi, centre + reach);
  }
  // Melting adds a little where pieces meet.
  float blend = 0.0f;
  for (const Piece& piece : pieces_) blend = std::max(blend, piece.blend);
  // One smoothUnion lowers the distance by at most 0.25 of its blend, which 0.3 covers.
  lo -= glm::vec3(blend * 0.3f);
  hi += glm::vec3(blend * 0.3f);
}

}  // namespace gm
