#pragma once
#include <array>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "assets/organic/SdfShape.h"
#include "platform/render/Color.h"
#include "platform/render/ShapedMesh.h"

namespace gm {

// One model part's smooth mesh, meshed from its shape the first time it is
// drawn at each detail and kept: models of a kind share it.
class OrganicMesh : public ShapedMesh {
 public:
  // `shape` in the part pivot's space; `toMesh` takes it to the mesh object's
  // space; `tint` is the renderer's colour; `cell` the grid at full detail.
  OrganicMesh(SdfShape shape, const glm::mat4& toMesh, Color tint, float cell);

  const ShapedGeometry& geometry(int detail) const override;

 private:
  SdfShape shape_;
  glm::mat4 toMesh_;
  Color tint_;
  float cell_;
  mutable std::array<std::optional<ShapedGeometry>, kDetails> made_;
};

}  // namespace gm
