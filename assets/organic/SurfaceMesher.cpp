/*
 * Turns a signed distance into triangles in two passes over a grid. sample fills the grid with
 * distances, then mesh asks cellCorner for a point in each cell, settles it on the surface and
 * stores its vertex index in cornerOf. The second pass reads cornerOf to join neighbouring cells,
 * so the first must have finished. Work is local to each call apart from the atomic count of
 * meshes.
 */
#include "assets/organic/SurfaceMesher.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_inverse.hpp>

namespace gm {
namespace {

constexpr int kMaxPoints = 56;  // per axis: a bound on the cost of one part

struct Grid {
  glm::vec3 origin{0.0f};
  float cell = 0.05f;
  glm::ivec3 points{0};
  std::vector<float> values;

  std::size_t at(int x, int y, int z) const { return (static_cast<std::size_t>(z) * points.y + y) * points.x + x; }
  glm::vec3 position(int x, int y, int z) const { return origin + glm::vec3(x, y, z) * cell; }
};

Grid sample(const SdfShape& shape, float cell, float grow) {
  glm::vec3 lo, hi;
  shape.bounds(lo, hi);
  const glm::vec3 extent = hi - lo;
  const float longest = std::max(extent.x, std::max(extent.y, extent.z));
  Grid grid;
  // Large shapes get a coarser grid: a longest side of 5.2 with cell 0.05 becomes 5.2 / 52 = 0.1,
  // and 52 + 4 points meets the limit of 56.
  grid.cell = std::max(cell, longest / static_cast<float>(kMaxPoints - 4));
  // This shift and the 4 extra points leave at least 1.5 cells round the box on both sides, so the
  // surface can close inside the grid. Growth uses up part of that room.
  grid.origin = lo - glm::vec3(grid.cell * 1.5f);
  grid.points = glm::ivec3(glm::ceil(extent / grid.cell)) + 4;
  grid.values.resize(static_cast<std::size_t>(grid.points.x) * grid.points.y * grid.points.z);
  for (int z = 0; z < grid.points.z; ++z) {
    for (int y = 0; y < grid.points.y; ++y) {
      for (int x = 0; x < grid.points.x; ++x)
        grid.values[grid.at(x, y, z)] = shape.distance(grid.position(x, y, z)) - grow;
    }
  }
  return grid;
}

// Where the surface crosses the cell's edges, averaged.
bool cellCorner(const Grid& g, int x, int y, int z, glm::vec3& out) {
  // Corner numbers hold x, y and z in bits 0, 1 and 2, so the two ends of an edge differ in one
  // bit: four edges along x, then y, then z.
  static constexpr std::array<std::array<int, 2>, 12> kEdges{
      {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
  std::array<float, 8> d;
  std::array<glm::vec3, 8> p;
  int inside = 0;
  for (int i = 0; i < 8; ++i) {
    const int cx = x + (i & 1), cy = y + ((i >> 1) & 1), cz = z + ((i >> 2) & 1);
    d[i] = g.values[g.at(cx, cy, cz)];
    p[i] = g.position(cx, cy, cz);
    inside += d[i] < 0.0f ? 1 : 0;
  }
  // Past this line the signs are mixed, so at least one edge is crossed and count cannot stay 0.
  if (inside == 0 || inside == 8) return false;
  glm::vec3 sum(0.0f);
  int count = 0;
  for (const auto& [a, b] : kEdges) {
    if ((d[a] < 0.0f) == (d[b] < 0.0f)) continue;
    // Distances of -0.01 and 0.03 give 0.25, a quarter of the way from a; opposite sides of zero
    // keep the divisor from being 0.
    sum += glm::mix(p[a], p[b], d[a] / (d[a] - d[b]));
    ++count;
  }
  out = sum / static_cast<float>(count);
  return true;
}

// Little light reaches where the solid is close all round, as in a crease.
float occlusion(const SdfShape& shape, glm::vec3 p, glm::vec3 n, float reach) {
  float hidden = 0.0f;
  float weight = 0.5f;
  for (int i = 1; i <= 4; ++i) {
    const float step = reach * static_cast<float>(i) / 4.0f;
    // In the open the distance equals the step and nothing is hidden. Nearer samples weigh more:
    // 0.5, 0.25, 0.125, 0.0625.
    hidden += weight * std::max(0.0f, step - shape.distance(p + n * step)) / step;
    weight *= 0.5f;
  }
  return std::clamp(1.0f - 1.4f * hidden, 0.4f, 1.0f);
}

std::atomic<long> made{0};  // meshes are made on several threads at once

// A tint of 0.8 turns a wanted 0.6 into 0.75, which the tint brings back to 0.6; a nearly black
// channel cannot be undone and gets 1.
float divided(float wanted, float tint) { return tint > 0.02f ? wanted / tint : 1.0f; }

}  // namespace

long SurfaceMesher::meshesMade() { return made; }

ShapedGeometry SurfaceMesher::mesh(const SdfShape& shape, const Options& options) {
  ++made;
  ShapedGeometry out;
  if (shape.empty()) return out;
  const Grid g = sample(shape, options.cell, options.grow);
  glm::vec3 lo, hi;
  shape.bounds(lo, hi);
  lo -= options.grow;
  hi += options.grow;
  const float reach = std::clamp(0.15f * glm::length(hi - lo), 0.04f, 0.3f);
  // Normals need the inverse transpose to stay square to the surface under uneven scaling, so
  // toMesh must be invertible.
  const glm::mat3 normalToMesh = glm::inverseTranspose(glm::mat3(options.toMesh));
  const glm::ivec3 cells = g.points - 1;
  std::vector<std::int32_t> cornerOf(static_cast<std::size_t>(cells.x) * cells.y * cells.z, -1);
  const auto cellAt = [&](int x, int y, int z) { return (static_cast<std::size_t>(z) * cells.y + y) * cells.x + x; };
  for (int z = 0; z < cells.z; ++z) {
    for (int y = 0; y < cells.y; ++y) {
      for (int x = 0; x < cells.x; ++x) {
        glm::vec3 p;
        if (!cellCorner(g, x, y, z, p)) continue;
        glm::vec3 n = shape.normalAt(p, g.cell * 0.5f);
        p -= n * (shape.distance(p) - options.grow);  // onto the surface
        // Taken again because the corner has moved; colour and occlusion below also use the moved
        // point, still in the shape's space.
        n = shape.normalAt(p, g.cell * 0.5f);
        const Color c = shape.colorAt(p);
        const float ao = occlusion(shape, p, n, reach);
        cornerOf[cellAt(x, y, z)] = static_cast<std::int32_t>(out.vertices.size());
        out.vertices.push_back({glm::vec3(options.toMesh * glm::vec4(p, 1.0f)), glm::normalize(normalToMesh * n),
                                glm::vec4(divided(c.r, options.tint.r) * ao, divided(c.g, options.tint.g) * ao,
                                          divided(c.b, options.tint.b) * ao, 1.0f)});
      }
    }
  }
  // A quad across every grid edge the surface crosses, joining the four cells round it. The
  // cells are listed turning about +x, -y and +z for the three axes; `flip` when the solid
  // lies on the other side, so every quad winds counter-clockwise seen from outside.
  const auto quad = [&](std::array<std::int32_t, 4> c, bool flip) {
    if (std::any_of(c.begin(), c.end(), [](std::int32_t i) { return i < 0; })) return;
    // Swapping the second and fourth reverses the winding and leaves both diagonals as they were.
    if (flip) std::swap(c[1], c[3]);
    const auto pos = [&](int i) {
      return out.vertices[static_cast<std::size_t>(c[static_cast<std::size_t>(i)])].position;
    };
    // Split along the shorter diagonal: the rounder of the two halves.
    const bool alt = glm::length(pos(1) - pos(3)) < glm::length(pos(0) - pos(2));
    const std::array<int, 6> order = alt ? std::array<int, 6>{0, 1, 3, 1, 2, 3} : std::array<int, 6>{0, 1, 2, 0, 2, 3};
    for (int i : order) out.indices.push_back(static_cast<std::uint32_t>(c[static_cast<std::size_t>(i)]));
  };
  // Starts at 1 because the quads reach back to cells at x - 1, y - 1 and z - 1.
  for (int z = 1; z < cells.z; ++z) {
    for (int y = 1; y < cells.y; ++y) {
      for (int x = 1; x < cells.x; ++x) {
        const bool inside = g.values[g.at(x, y, z)] < 0.0f;  // then the solid ends along the edge's +axis
        if (inside != (g.values[g.at(x + 1, y, z)] < 0.0f)) {
          quad({cornerOf[cellAt(x, y - 1, z - 1)], cornerOf[cellAt(x, y, z - 1)], cornerOf[cellAt(x, y, z)],
                cornerOf[cellAt(x, y - 1, z)]},
               !inside);
        }
        // These cells turn about -y, so the flip falls on the opposite case to the other two axes.
        if (inside != (g.values[g.at(x, y + 1, z)] < 0.0f)) {
          quad({cornerOf[cellAt(x - 1, y, z - 1)], cornerOf[cellAt(x, y, z - 1)], cornerOf[cellAt(x, y, z)],
                cornerOf[cellAt(x - 1, y, z)]},
               inside);
        }
        if (inside != (g.values[g.at(x, y, z + 1)] < 0.0f)) {
          quad({cornerOf[cellAt(x - 1, y - 1, z)], cornerOf[cellAt(x, y - 1, z)], cornerOf[cellAt(x, y, z)],
                cornerOf[cellAt(x - 1, y, z)]},
               !inside);
        }
      }
    }
  }
  return out;
}

}  // namespace gm
