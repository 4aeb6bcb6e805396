#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"

namespace gm {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Triangle lists (counter-clockwise seen from outside) of the unit primitives,
// in the sizes MeshRenderer documents.
std::vector<MeshVertex> primitiveGeometry(PrimitiveMesh mesh);

}  // namespace gm
