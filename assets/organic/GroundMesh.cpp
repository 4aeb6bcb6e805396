/*
 * Builds the mesh of a ground slab: a grid of corners across the top, each coloured from layered
 * noise, closed by four sides and a bottom of one plain shade. lay() reads a ground object's scale
 * and colour and hands its renderer a new mesh, but nothing is computed until geometry() is first
 * called. That call runs fieldAt() for each corner and keeps the result, so later calls return the
 * same geometry.
 */
#include "assets/organic/GroundMesh.h"

#include <algorithm>
#include <cmath>

#include "assets/organic/Patterns.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace gm {
namespace {

constexpr float kCornerSpacing = 4.0f;  // world units between the top's corners
constexpr int kMostCorners = 80;        // per side: a bound for the largest fields

float hash2(float x, float z) {
  const float h = std::sin(x * 127.1f + z * 311.7f) * 43758.5453f;
  return h - std::floor(h);
}

// Smooth value noise in 0 .. 1 over world x, z.
float noise(float x, float z) {
  const float ix = std::floor(x), iz = std::floor(z);
  const float fx = x - ix, fz = z - iz;
  // Eased weights with no slope at 0 and 1, so neighbouring cells meet without a visible crease.
  const float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
  const float a = hash2(ix, iz), b = hash2(ix + 1, iz), c = hash2(ix, iz + 1), d = hash2(ix + 1, iz + 1);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sz;
}

// The colour of the field at a world point, as a share of the grass colour.
glm::vec3 fieldAt(float x, float z, Color grass) {
  const float broad = noise(x * 0.035f, z * 0.035f);
  const float fine = noise(x * 0.21f + 7.0f, z * 0.21f - 3.0f);
  const float dry = smoothStep(0.55f, 0.8f, noise(x * 0.06f - 11.0f, z * 0.06f + 5.0f));
  // The fine noise frays the patch edges: with fine at 0 the slow noise must pass 0.85 before dirt
  // shows, with fine at 1 only 0.54.
  const float dirt = smoothStep(0.68f, 0.82f, noise(x * 0.09f + 31.0f, z * 0.09f + 17.0f) * 0.8f + fine * 0.25f);
  const glm::vec3 base(grass.r, grass.g, grass.b);
  glm::vec3 c = base * (0.84f + 0.22f * broad + 0.1f * (fine - 0.5f));
  c = glm::mix(c, glm::vec3(0.62f, 0.6f, 0.3f), dry * 0.45f);
  c = glm::mix(c, glm::vec3(0.5f, 0.4f, 0.27f), dirt * 0.8f);
  // The floor of 0.02 keeps a black grass channel from dividing by zero; a share may exceed 1
  // where dirt is brighter than the grass.
  return c / glm::max(base, glm::vec3(0.02f));
}

void addSides(ShapedGeometry& g) {
  // The four sides and the bottom of the unit box, plain.
  const glm::vec3 normals[5] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}};
  for (const glm::vec3& n : normals) {
    // u must not lie along n, or the cross product would be zero. As v is n cross u, the corners
    // below run counter-clockwise seen from outside.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    const auto first = static_cast<std::uint32_t>(g.vertices.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      g.vertices.push_back({0.5f * (n + corner.x * u + corner.y * v), n, glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)});
    }
    g.indices.insert(g.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

}  // namespace

std::shared_ptr<const GroundMesh> GroundMesh::make(glm::vec3 size, Color grass) {
  return std::make_shared<const GroundMesh>(size, grass);
}

void GroundMesh::lay(SceneObject& ground) {
  if (auto* renderer = ground.getComponent<MeshRenderer>()) {
    renderer->shape = make(ground.transform().localScale(), renderer->color);
  }
}

const ShapedGeometry& GroundMesh::geometry(int) const {
  if (made_) return *made_;
  ShapedGeometry g;
  // A slab 100 units long gets 25 cells of 4 units, one of 400 stops at 80 cells of 5, and a tiny
  // one still gets 2.
  const int nx = std::clamp(static_cast<int>(size_.x / kCornerSpacing), 2, kMostCorners);
  const int nz = std::clamp(static_cast<int>(size_.z / kCornerSpacing), 2, kMostCorners);
  for (int j = 0; j <= nz; ++j) {
    for (int i = 0; i <= nx; ++i) {
      const float u = static_cast<float>(i) / nx - 0.5f, v = static_cast<float>(j) / nz - 0.5f;
      const glm::vec3 c = fieldAt(u * size_.x, v * size_.z, grass_);
      g.vertices.push_back({glm::vec3(u, 0.5f, v), glm::vec3(0, 1, 0), glm::vec4(c, 1.0f)});
    }
  }
  // Corners were pushed row by row, nx + 1 to a row, starting at index 0, so the grid has to go in
  // before the sides.
  const auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
  for (int j = 0; j < nz; ++j) {
    for (int i = 0; i < nx; ++i) {
      // Counter-clockwise seen from above (+x to +z turns clockwise there).
      g.indices.insert(g.indices.end(),
                       {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    }
  }
  addSides(g);
  made_ = std::move(g);
  return *made_;
}

}  // namespace gm
