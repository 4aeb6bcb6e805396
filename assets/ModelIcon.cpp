#include "assets/ModelIcon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "assets/ModelShape.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"

namespace gm {
namespace {

constexpr float kMargin = 0.08f;  // of the picture, round the silhouette
constexpr int kOutlinePixels = 2;
const Color kOutline(0.05f, 0.04f, 0.03f, 1.0f);

// A part placed in the model: where its mesh centre is and how to bring a
// model point into the primitive's own unit space.
struct PlacedPart {
  glm::vec3 centre;
  glm::quat inverseRotation;
  glm::vec3 scale;
  PrimitiveMesh mesh;
  Color color;
};

std::vector<PlacedPart> place(const ModelShape& shape) {
  std::map<std::string, glm::vec3> pivots{{"", glm::vec3(0.0f)}};
  std::vector<PlacedPart> placed;
  for (const ModelPart& part : shape.parts) {
    const auto parent = pivots.find(part.parent);
    const glm::vec3 pivot = (parent != pivots.end() ? parent->second : glm::vec3(0.0f)) + part.pivot;
    pivots[part.name] = pivot;
    const glm::quat rotation = quatFromEuler(part.meshEuler);
    placed.push_back({pivot + part.meshOffset, glm::inverse(rotation), glm::max(part.meshScale, glm::vec3(1e-4f)),
                      part.mesh, part.color});
  }
  // Far side first, so the near legs and the head are painted over the body.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const PlacedPart& a, const PlacedPart& b) { return a.centre.x > b.centre.x; });
  return placed;
}

// Unity-sized primitives: a unit box and sphere, a capsule and a cylinder two units tall.
bool insideUnit(PrimitiveMesh mesh, glm::vec3 q) {
  switch (mesh) {
    case PrimitiveMesh::Sphere:
      return glm::dot(q, q) <= 0.25f;
    case PrimitiveMesh::Capsule: {
      const glm::vec3 axis(0.0f, std::clamp(q.y, -0.5f, 0.5f), 0.0f);
      return glm::dot(q - axis, q - axis) <= 0.25f;
    }
    case PrimitiveMesh::Cylinder:
      return std::abs(q.y) <= 1.0f && q.x * q.x + q.z * q.z <= 0.25f;
    case PrimitiveMesh::Cone:
      return std::abs(q.y) <= 0.5f && std::sqrt(q.x * q.x + q.z * q.z) <= 0.5f * (0.5f - q.y);
    case PrimitiveMesh::Plane:
    case PrimitiveMesh::Quad:
      return false;
    case PrimitiveMesh::Box:
      break;
  }
  return std::abs(q.x) <= 0.5f && std::abs(q.y) <= 0.5f && std::abs(q.z) <= 0.5f;
}

// The part seen at a side point (z forward, y up), looking across the model
// through each part's own middle; the last painted wins.
const PlacedPart* partAt(const std::vector<PlacedPart>& parts, glm::vec2 side) {
  const PlacedPart* seen = nullptr;
  for (const PlacedPart& part : parts) {
    const glm::vec3 point(part.centre.x, side.y, side.x);
    if (insideUnit(part.mesh, (part.inverseRotation * (point - part.centre)) / part.scale)) seen = &part;
  }
  return seen;
}

// The side-view box the parts take, from a coarse sampling of a generous area.
std::pair<glm::vec2, glm::vec2> sideBounds(const std::vector<PlacedPart>& parts) {
  glm::vec2 low(1e9f), high(-1e9f);
  for (float z = -4.0f; z <= 4.0f; z += 0.04f) {
    for (float y = -1.0f; y <= 5.0f; y += 0.04f) {
      if (partAt(parts, {z, y}) == nullptr) continue;
      low = glm::min(low, glm::vec2(z, y));
      high = glm::max(high, glm::vec2(z, y));
    }
  }
  if (low.x > high.x) return {glm::vec2(-1.0f), glm::vec2(1.0f)};
  return {low, high};
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void put(std::vector<std::uint8_t>& rgba, int index, Color c) {
  std::uint8_t* px = &rgba[static_cast<std::size_t>(index) * 4];
  px[0] = byte(c.r);
  px[1] = byte(c.g);
  px[2] = byte(c.b);
  px[3] = byte(c.a);
}

std::vector<std::uint8_t> paintPixels(ModelKind kind) {
  const std::vector<PlacedPart> parts = place(shapeOf(kind));
  const auto [low, high] = sideBounds(parts);
  const glm::vec2 middle = (low + high) * 0.5f;
  const float span = std::max(high.x - low.x, high.y - low.y) / (1.0f - 2.0f * kMargin);
  constexpr int n = ModelIcon::kPixels;
  std::vector<int> owner(static_cast<std::size_t>(n * n), -1);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Facing right: the model's forward (z) is the picture's right.
      const glm::vec2 side = middle + (glm::vec2(x + 0.5f, n - y - 0.5f) / static_cast<float>(n) - 0.5f) * span;
      const PlacedPart* part = partAt(parts, side);
      if (part != nullptr) owner[static_cast<std::size_t>(y * n + x)] = static_cast<int>(part - parts.data());
    }
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4), 0);
  auto filled = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < n && y < n && owner[static_cast<std::size_t>(y * n + x)] >= 0;
  };
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int who = owner[static_cast<std::size_t>(y * n + x)];
      if (who >= 0) {
        put(rgba, y * n + x, parts[static_cast<std::size_t>(who)].color);
        continue;
      }
      bool near = false;
      for (int dy = -kOutlinePixels; dy <= kOutlinePixels && !near; ++dy) {
        for (int dx = -kOutlinePixels; dx <= kOutlinePixels && !near; ++dx) near = filled(x + dx, y + dy);
      }
      if (near) put(rgba, y * n + x, kOutline);
    }
  }
  return rgba;
}

// Painted when its pixels are first read (a renderer uploading it): a run
// that never draws the picture never works out its silhouette.
std::shared_ptr<Sprite> paint(ModelKind kind) {
  constexpr int n = ModelIcon::kPixels;
  auto texture = Texture::paintedOnFirstUse("ModelIcon " + std::string(modelKindName(kind)), n, n,
                                            [kind] { return paintPixels(kind); });
  return Sprite::fromTexture(std::move(texture), static_cast<float>(n));
}

}  // namespace

std::shared_ptr<Sprite> ModelIcon::sprite(ModelKind kind) {
  static std::map<ModelKind, std::shared_ptr<Sprite>> made;
  if (auto found = made.find(kind); found != made.end()) return found->second;
  return made.emplace(kind, paint(kind)).first->second;
}

}  // namespace gm
