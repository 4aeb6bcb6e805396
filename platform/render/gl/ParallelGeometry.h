#pragma once
#include <vector>

#include "platform/render/ShapedMesh.h"

namespace gm {

// Makes the geometry of meshes made in code on several cores at once: the
// first frame of a scene meets all its models together, and meshing them one
// after another is most of what that frame costs. Each mesh keeps what is
// made, so uploading it afterwards, in the order it is drawn, only reads it.
class ParallelGeometry {
 public:
  struct Wanted {
    const ShapedMesh* shape;
    int detail;
  };

  // Makes every listed mesh's geometry at its detail, each mesh on one thread
  // (its details in turn). Returns when all are made. Sorts `wanted`.
  static void make(std::vector<Wanted>& wanted);
};

}  // namespace gm
