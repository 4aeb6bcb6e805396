#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace gm {

struct ShapedVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 color;  // times the renderer's colour: patterns and baked shading
};

// Indexed triangles in the mesh object's own space, wound counter-clockwise
// seen from outside.
struct ShapedGeometry {
  std::vector<ShapedVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A mesh made in code that a MeshRenderer draws in place of its primitive
// (whose box stays the renderer's bounds). Implementations make the geometry
// the first time it is asked for, so a run that draws nothing never pays.
// Different meshes may be asked on different threads at once; one mesh is
// asked on one thread at a time.
class ShapedMesh {
 public:
  static constexpr int kDetails = 3;  // 0 for what is close, 2 for what is smallest on screen

  virtual ~ShapedMesh() = default;
  virtual const ShapedGeometry& geometry(int detail) const = 0;
};

}  // namespace gm
