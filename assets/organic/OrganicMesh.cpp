#include "assets/organic/OrganicMesh.h"

#include <algorithm>

#include "assets/organic/SurfaceMesher.h"

namespace gm {

OrganicMesh::OrganicMesh(SdfShape shape, const glm::mat4& toMesh, Color tint, float cell)
    : shape_(std::move(shape)), toMesh_(toMesh), tint_(tint), cell_(cell) {}

const ShapedGeometry& OrganicMesh::geometry(int detail) const {
  const auto index = static_cast<std::size_t>(std::clamp(detail, 0, kDetails - 1));
  std::optional<ShapedGeometry>& made = made_[index];
  if (!made) {
    // Each coarser detail doubles the grid's spacing: a quarter of the corners.
    const float cell = cell_ * static_cast<float>(1 << index);
    made = SurfaceMesher::mesh(shape_, {cell, toMesh_, tint_, 0.3f * (cell - cell_)});
  }
  return *made;
}

}  // namespace gm
