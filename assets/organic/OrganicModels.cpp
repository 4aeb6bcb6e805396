#include "assets/organic/OrganicModels.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "assets/ModelShape.h"
#include "assets/organic/OrganicMesh.h"
#include "assets/organic/OrganicRecipes.h"
#include "platform/core/Transform.h"

namespace gm {
namespace {

// From the part pivot's space into its mesh object's, which carries the primitive's offset, turn and scale.
glm::mat4 pivotToMesh(const ModelPart& part) {
  const glm::mat4 meshInPivot = glm::translate(glm::mat4(1.0f), part.meshOffset) *
                                glm::mat4_cast(quatFromEuler(part.meshEuler)) *
                                glm::scale(glm::mat4(1.0f), part.meshScale);
  return glm::inverse(meshInPivot);
}

float longestSide(const SdfShape& shape) {
  glm::vec3 lo, hi;
  shape.bounds(lo, hi);
  const glm::vec3 extent = hi - lo;
  return std::max(extent.x, std::max(extent.y, extent.z));
}

// About 20 cells across a part, but no finer than the model's size asks for:
// a small part (an ear, a fist) gets as many triangles as it covers pixels,
// unless that would leave it fewer than 5 cells across.
float fullDetailCell(float part, float model) {
  return std::clamp(std::max(part / 20.0f, std::min(model / 50.0f, part / 5.0f)), 0.01f, 0.12f);
}

std::vector<std::shared_ptr<const ShapedMesh>> meshesFor(ModelKind kind) {
  const ModelShape shape = shapeOf(kind);
  const ModelPart& body = shape.parts.front();
  const float modelSize =
      2.0f * std::max(body.meshScale.x, std::max(body.meshScale.y, body.meshScale.z)) + shape.bodyRest.y;
  std::vector<std::shared_ptr<const ShapedMesh>> meshes;
  for (const ModelPart& part : shape.parts) {
    std::optional<SdfShape> sculpted = sculptPart(kind, shape, part);
    float cell = sculpted->empty() ? 0.05f : fullDetailCell(longestSide(*sculpted), modelSize);
    if (part.mesh == PrimitiveMesh::Cylinder || part.mesh == PrimitiveMesh::Capsule) {
      cell = std::max(std::min(cell, std::min(part.meshScale.x, part.meshScale.z) / 4.5f),
                      0.01f);  // thin limbs stay whole
    }
    meshes.push_back(std::make_shared<OrganicMesh>(std::move(*sculpted), pivotToMesh(part), part.color, cell));
  }
  return meshes;
}

}  // namespace

std::shared_ptr<const ShapedMesh> puffMesh() {
  static const auto puff = [] {
    SdfShape ball;
    ball.ellipsoid({0, 0, 0}, glm::vec3(0.42f), Color::white(), 0.0f).ruffled(0.06f, 9.0f);
    ball.ellipsoid({0.12f, 0.1f, 0.05f}, glm::vec3(0.3f), Color::white(), 0.15f);
    return std::make_shared<const OrganicMesh>(std::move(ball), glm::mat4(1.0f), Color::white(), 0.08f);
  }();
  return puff;
}

const std::vector<std::shared_ptr<const ShapedMesh>>& organicMeshesOf(ModelKind kind) {
  static std::array<std::vector<std::shared_ptr<const ShapedMesh>>, kAllModelKinds.size()> made;
  auto& meshes = made[static_cast<std::size_t>(kind)];
  if (meshes.empty()) meshes = meshesFor(kind);
  return meshes;
}

}  // namespace gm
