#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ShapedMesh.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/PrimitiveGeometry.h"

namespace gm {

// Every mesh the world passes draw, each in static vertex and index buffers
// of its own, uploaded once: the primitives at every detail when made, a mesh
// made in code the first time it is drawn. Ids are small and dense, so a pass
// can keep per-mesh lists in a plain vector. Made and used on the GL context's thread.
class GlMeshGeometry {
 public:
  // The shader's vertex inputs: position, normal and colour at locations 0, 1 and 2.
  static constexpr unsigned kAttributes = 3;

  GlMeshGeometry() = default;
  ~GlMeshGeometry();
  GlMeshGeometry(const GlMeshGeometry&) = delete;
  GlMeshGeometry& operator=(const GlMeshGeometry&) = delete;

  void uploadPrimitives();
  int idOf(PrimitiveMesh mesh, MeshDetail detail) const;
  // Uploads the mesh's geometry at that detail when first asked; keeps the mesh alive.
  int idOf(const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail);
  // Whether the mesh's geometry at that detail is uploaded already.
  bool has(const ShapedMesh& shape, MeshDetail detail) const {
    return shapedIds_.count(ShapedKey{&shape, static_cast<int>(detail)}) != 0;
  }
  int count() const { return static_cast<int>(meshes_.size()); }

  // Binds the mesh's buffers to the bound vertex array and points its vertex inputs at them.
  void bind(int id) const;
  // Offset in bytes into the bound index buffer and the index count; mirrored
  // gives the triangles wound the other way, for transforms that mirror.
  std::size_t indexOffset(int id, bool mirrored) const;
  GLsizei indexCount(int id) const { return meshes_[static_cast<std::size_t>(id)].indexCount; }
  // What was uploaded for the mesh, as made (not turned over).
  const ShapedGeometry& geometry(int id) const { return *made_[static_cast<std::size_t>(id)]; }

 private:
  struct Mesh {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };
  int upload(const ShapedGeometry& geometry);

  std::vector<Mesh> meshes_;
  std::vector<const ShapedGeometry*> made_;    // parallel to meshes_: a primitive's below, a shape's own
  std::vector<ShapedGeometry> primitives_;     // made once, never moved
  GLuint uploadArray_ = 0;
  struct ShapedKey {
    const ShapedMesh* shape;
    int detail;
    bool operator==(const ShapedKey&) const = default;
  };
  struct ShapedKeyHash {
    std::size_t operator()(const ShapedKey& k) const {
      return std::hash<const void*>()(k.shape) * 3 + static_cast<std::size_t>(k.detail);
    }
  };
  std::unordered_map<ShapedKey, int, ShapedKeyHash> shapedIds_;
  std::vector<std::shared_ptr<const ShapedMesh>> kept_;  // so no other mesh takes a known address
};

}  // namespace gm
