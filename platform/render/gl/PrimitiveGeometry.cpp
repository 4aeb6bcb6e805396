/*
 * Builds the unit primitives as plain triangle lists, three vertices to a triangle and no indices.
 * primitiveGeometry turns the detail into segment and ring counts, then hands an empty vector to
 * one builder, which appends to it. Round shapes are described as a profile of (radius, height)
 * points with matching normals, which addLathe sweeps about Y; addCap closes flat ends. Box, Plane
 * and Quad are made of quads and ignore the detail. Nothing is kept between calls.
 */
#include "platform/render/gl/PrimitiveGeometry.h"

#include <cmath>
#include <numbers>

namespace gm {
namespace {

// Around the round primitives, and rings per half sphere: enough at phone sizes.
struct Tessellation {
  int segments;
  int rings;
};

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

void addTriangle(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

// A quad a b c d, counter-clockwise seen from the side its normal faces; every
// primitive keeps that winding, so back faces can be culled.
void addQuad(std::vector<MeshVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  addTriangle(out, {a, n}, {b, n}, {c, n});
  addTriangle(out, {a, n}, {c, n}, {d, n});
}

// Each face gets its own six vertices, 36 in all, so its normal stays flat up to the edges instead
// of being shared round a corner.
void addBox(std::vector<MeshVertex>& out) {
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {1.0f, -1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = sign;
      glm::vec3 u(0.0f);
      glm::vec3 v(0.0f);
      u[(axis + 1) % 3] = 1.0f;
      v[(axis + 2) % 3] = 1.0f;
      // u, v and the normal are cyclic axes, so u x v points along +axis. The negative face needs
      // the opposite turn, and swapping u and v gives it; without the swap those three faces would
      // be culled from outside.
      if (sign < 0.0f) std::swap(u, v);
      const glm::vec3 c = n * h;
      addQuad(out, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
  }
}

// The minus on the sine makes growing angles run counter-clockwise seen from above (+Y). The
// winding in addLathe and addCap depends on it.
glm::vec3 onCircle(float angle) { return {std::cos(angle), 0.0f, -std::sin(angle)}; }

// A surface of revolution about Y from a profile of (radius, height) points
// bottom to top, with the normals given per profile point.
void addLathe(std::vector<MeshVertex>& out, const Tessellation& tess, const std::vector<glm::vec2>& profile,
              const std::vector<glm::vec2>& normals) {
  // The profile must run bottom to top: with onCircle's direction that makes the triangles face
  // outwards. Each pair of neighbouring points becomes one band, so normals needs as many entries
  // as profile.
  for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
    for (int s = 0; s < tess.segments; ++s) {
      const glm::vec3 d0 = onCircle(kTau * static_cast<float>(s) / tess.segments);
      const glm::vec3 d1 = onCircle(kTau * static_cast<float>(s + 1) / tess.segments);
      auto at = [&](const glm::vec3& d, std::size_t i) {
        return MeshVertex{d * profile[i].x + glm::vec3(0, profile[i].y, 0),
                          glm::normalize(d * normals[i].x + glm::vec3(0, normals[i].y, 0))};
      };
      const MeshVertex a = at(d0, p), b = at(d1, p), c = at(d1, p + 1), e = at(d0, p + 1);
      // Where a ring has radius 0 its two corners coincide, so that half of the quad has no area
      // and is left out. Testing for > 0 also covers a pole whose cosine rounds slightly below
      // zero.
      if (profile[p].x > 0.0f) addTriangle(out, a, b, c);
      if (profile[p + 1].x > 0.0f) addTriangle(out, a, c, e);
    }
  }
}

void addCap(std::vector<MeshVertex>& out, const Tessellation& tess, float y, float radius, bool up) {
  const glm::vec3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
  const glm::vec3 centre(0.0f, y, 0.0f);
  for (int s = 0; s < tess.segments; ++s) {
    // Same angles as in addLathe, so the cap's rim meets the wall's end ring without a crack.
    // Change both together.
    const glm::vec3 a = centre + onCircle(kTau * static_cast<float>(s) / tess.segments) * radius;
    const glm::vec3 b = centre + onCircle(kTau * static_cast<float>(s + 1) / tess.segments) * radius;
    if (up) {
      addTriangle(out, {centre, n}, {a, n}, {b, n});
    } else {
      // Seen from below the circle runs the other way, so a and b trade places to keep the face
      // outward.
      addTriangle(out, {centre, n}, {b, n}, {a, n});
    }
  }
}

// Half-sphere rings of a capsule or sphere: radius r, centred at height c.
void addSphereProfile(std::vector<glm::vec2>& profile, int rings, std::vector<glm::vec2>& normals, float r, float c,
                      float fromAngle, float toAngle) {
  // Both ends are included, giving rings + 1 points; rings must be at least 1, as it divides. The
  // normal is simply the direction from the sphere's centre.
  for (int i = 0; i <= rings; ++i) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(rings);
    const glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({n.x * r, c + n.y * r});
    normals.push_back(n);
  }
}

void addSphere(std::vector<MeshVertex>& out, const Tessellation& tess) {
  std::vector<glm::vec2> profile, normals;
  // From pole to pole in 2 * rings steps: 30 degrees each at Full (3 rings), while Tiny (1 ring, 4
  // segments) comes out as an octahedron of 8 triangles.
  addSphereProfile(profile, 2 * tess.rings, normals, 0.5f, 0.0f, -std::numbers::pi_v<float> / 2,
                   std::numbers::pi_v<float> / 2);
  addLathe(out, tess, profile, normals);
}

void addCapsule(std::vector<MeshVertex>& out, const Tessellation& tess) {
  std::vector<glm::vec2> profile, normals;
  const float half = std::numbers::pi_v<float> / 2;
  // The lower half ends at (0.5, -0.5) and the upper starts at (0.5, 0.5), both with a horizontal
  // normal. The band addLathe puts between those two points is the straight wall, so the order of
  // these calls matters.
  addSphereProfile(profile, tess.rings, normals, 0.5f, -0.5f, -half, 0.0f);
  addSphereProfile(profile, tess.rings, normals, 0.5f, 0.5f, 0.0f, half);
  addLathe(out, tess, profile, normals);
}

void addCylinder(std::vector<MeshVertex>& out, const Tessellation& tess) {
  addLathe(out, tess, {{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.0f}});
  addCap(out, tess, 1.0f, 0.5f, true);
  addCap(out, tess, -1.0f, 0.5f, false);
}

void addCone(std::vector<MeshVertex>& out, const Tessellation& tess) {
  // The side runs by (-0.5, 2) in radius and height; (2, 0.5) is perpendicular to it, as -0.5 * 2
  // + 2 * 0.5 = 0.
  const glm::vec2 slant = glm::normalize(glm::vec2(2.0f, 0.5f));
  addLathe(out, tess, {{0.5f, -1.0f}, {0.0f, 1.0f}}, {slant, slant});
  addCap(out, tess, -1.0f, 0.5f, false);
}

}  // namespace

std::vector<MeshVertex> primitiveGeometry(PrimitiveMesh mesh, MeshDetail detail) {
  // A Full cylinder, for example, has 24 wall and 2 * 12 cap triangles, 48 in all; a Tiny one has
  // 16.
  const Tessellation tess = detail == MeshDetail::Full  ? Tessellation{12, 3}
                            : detail == MeshDetail::Low ? Tessellation{6, 2}
                                                        : Tessellation{4, 1};
  std::vector<MeshVertex> out;
  switch (mesh) {
    case PrimitiveMesh::Box:
      addBox(out);
      break;
    case PrimitiveMesh::Sphere:
      addSphere(out, tess);
      break;
    case PrimitiveMesh::Capsule:
      addCapsule(out, tess);
      break;
    case PrimitiveMesh::Cylinder:
      addCylinder(out, tess);
      break;
    case PrimitiveMesh::Cone:
      addCone(out, tess);
      break;
    case PrimitiveMesh::Plane:
      addQuad(out, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
      break;
    case PrimitiveMesh::Quad:
      addQuad(out, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
      break;
  }
  return out;
}

}  // namespace gm
