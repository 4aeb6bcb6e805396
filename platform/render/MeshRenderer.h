#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/ShapedMesh.h"

namespace gm {

// The unit primitives models are built from, centred on the object:
// Box 1 x 1 x 1, Sphere diameter 1, Capsule diameter 1 and height 2 along Y,
// Cylinder and Cone diameter 1 and height 2 along Y (cone tip up), Plane 10 x 10
// in XZ facing +Y, Quad 1 x 1 in XY facing -Z. The object's scale sizes them.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

class MeshRenderer : public Renderer {
 public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  // Drawn instead of the primitive when set; bounds stay the primitive's box.
  std::shared_ptr<const ShapedMesh> shape;

  RenderKind kind() const override { return RenderKind::Mesh; }
  // Kept until the transform or the mesh changes: most parts stand still.
  Bounds bounds() const override;
  // The box around the mesh in another object's space (a model's root, say).
  Bounds boundsIn(const Transform& space) const;
  // Frames in a row that its world pose and mesh have stayed as they are,
  // counting each distinct `frame` the caller passes once.
  std::uint32_t framesUnmoved(std::uint64_t frame) const;

 private:
  // A copy (instantiate's) starts empty: its transform is another, whose
  // change count may happen to match.
  struct Cache {
    Cache() = default;
    Cache(const Cache&) {}
    Cache& operator=(const Cache&) {
      valid = false;
      return *this;
    }
    Bounds bounds;
    std::uint32_t change = 0;
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool valid = false;
  };
  mutable Cache cache_;
  struct Stillness {
    Stillness() = default;
    Stillness(const Stillness&) {}
    Stillness& operator=(const Stillness&) {
      valid = false;
      return *this;
    }
    std::uint64_t frame = 0;
    std::uint32_t change = 0;
    std::uint32_t frames = 0;
    const ShapedMesh* shape = nullptr;
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    bool valid = false;
  };
  mutable Stillness still_;
};

const char* primitiveMeshName(PrimitiveMesh mesh);

}  // namespace gm
