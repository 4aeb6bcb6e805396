#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"

namespace gm {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Full for what is close; Low and Tiny for what covers fewer pixels, where the
// saved triangles matter more than the roundness.
enum class MeshDetail { Full, Low, Tiny };

// Triangle lists of the unit primitives, in the sizes MeshRenderer documents.
std::vector<MeshVertex> primitiveGeometry(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Full);

}  // namespace gm
