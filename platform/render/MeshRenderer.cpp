/*
 * Works out world boxes for the primitive meshes and counts how long a mesh has stood still. Both
 * results are kept in mutable notes and checked against the transform's change count and the mesh,
 * so const calls write to the renderer.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace gm {
namespace {
// Full sizes before scaling; Plane and Quad are flat, so one axis is 0.
glm::vec3 unitSize(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
    case PrimitiveMesh::Sphere:
      return {1, 1, 1};
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cylinder:
    case PrimitiveMesh::Cone:
      return {1, 2, 1};
    case PrimitiveMesh::Plane:
      return {10, 0, 10};
    case PrimitiveMesh::Quad:
      return {1, 1, 0};
  }
  return {1, 1, 1};
}
}  // namespace

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  // Equal change counts mean the same world pose (see Transform::changeCount).
  if (cache_.valid && cache_.change == t.changeCount() && cache_.mesh == mesh) return cache_.bounds;
  cache_.bounds = transformBounds(t.localToWorldMatrix(), Bounds{glm::vec3(0.0f), unitSize(mesh)});
  cache_.change = t.changeCount();
  cache_.mesh = mesh;
  cache_.valid = true;
  return cache_.bounds;
}

std::uint32_t MeshRenderer::framesUnmoved(std::uint64_t frame) const {
  // Further calls with the same frame return the stored count without raising it.
  if (still_.frame == frame) return still_.frames;
  const std::uint32_t change = transform().changeCount();
  const bool same = still_.valid && still_.change == change && still_.mesh == mesh && still_.shape == shape.get();
  // A change restarts the count at 0, so three unchanged frames after it give 3; at its largest
  // value it stays put instead of wrapping to 0.
  still_.frames = same ? still_.frames + (still_.frames < 0xffffffffu ? 1u : 0u) : 0u;
  still_.frame = frame;
  still_.change = change;
  still_.mesh = mesh;
  still_.shape = shape.get();
  still_.valid = true;
  return still_.frames;
}

Bounds MeshRenderer::boundsIn(const Transform& space) const {
  // Read from the right: mesh to world, then world to space.
  return transformBounds(space.worldToLocalMatrix() * transform().localToWorldMatrix(),
                         Bounds{glm::vec3(0.0f), unitSize(mesh)});
}

const char* primitiveMeshName(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
      return "Box";
    case PrimitiveMesh::Sphere:
      return "Sphere";
    case PrimitiveMesh::Capsule:
      return "Capsule";
    case PrimitiveMesh::Cylinder:
      return "Cylinder";
    case PrimitiveMesh::Cone:
      return "Cone";
    case PrimitiveMesh::Plane:
      return "Plane";
    case PrimitiveMesh::Quad:
      return "Quad";
  }
  return "Box";
}

}  // namespace gm
