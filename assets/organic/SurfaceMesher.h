#pragma once
#include <glm/glm.hpp>

#include "assets/organic/SdfShape.h"
#include "platform/render/Color.h"
#include "platform/render/ShapedMesh.h"

namespace gm {

// Meshes a distance-described solid once: one corner per grid cell the surface
// crosses (moved onto the surface), quads between them, normals from the
// distance's slope, and a soft occlusion (how much of the solid is near, above
// each corner) baked into the corners' colours.
class SurfaceMesher {
 public:
  struct Options {
    float cell = 0.05f;           // grid spacing, units of the shape's space
    glm::mat4 toMesh{1.0f};       // the shape's space to the mesh object's
    Color tint = Color::white();  // the renderer's colour, divided out of the corners'
    float grow = 0.0f;            // the surface moved out by this much: keeps thin limbs whole on coarse grids
  };

  static ShapedGeometry mesh(const SdfShape& shape, const Options& options);
  // How many meshes this process has made: runs that draw nothing make none.
  static long meshesMade();
};

}  // namespace gm
