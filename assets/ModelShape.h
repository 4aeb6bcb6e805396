#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "assets/ModelKind.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"

namespace gm {

// One piece of a model: a pivot object named `name` under `parent` (empty: the
// model root) at `pivot`, holding a mesh child (`name` + "_mesh") offset from
// the pivot, so clips turn limbs about their joints.
struct ModelPart {
  std::string name;
  std::string parent;
  glm::vec3 pivot{0.0f};  // local position under the parent, units
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  glm::vec3 meshOffset{0.0f};  // from the pivot to the mesh centre
  glm::vec3 meshScale{1.0f};
  glm::vec3 meshEuler{0.0f};  // degrees
  Color color;
};

// How a model is put together and how its clips move it.
struct ModelShape {
  bool biped = false;
  std::vector<ModelPart> parts;
  glm::vec3 bodyRest{0.0f};  // the body pivot's rest position
  float bodyDepth = 1.0f;    // body thickness: how low it lies when down
  float stride = 25.0f;      // walking leg swing, degrees

  bool has(const std::string& part) const;
  std::vector<std::string> legs() const;  // named leg pivots
  std::vector<std::string> arms() const;
};

ModelShape shapeOf(ModelKind kind);

}  // namespace gm
