#pragma once
#include <memory>
#include <vector>

#include "assets/ModelKind.h"
#include "platform/render/ShapedMesh.h"

namespace gm {

// The smooth meshes of a kind's parts, in the order of shapeOf(kind).parts.
// The recipes are set up on the first call for a kind; each mesh is meshed
// only when first drawn, and every model of the kind shares them.
const std::vector<std::shared_ptr<const ShapedMesh>>& organicMeshesOf(ModelKind kind);

// A lumpy ball of diameter 1, for dust and smoke.
std::shared_ptr<const ShapedMesh> puffMesh();

}  // namespace gm
