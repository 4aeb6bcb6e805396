/*
 * Puts mesh geometry into static GL buffers and hands out ids that index meshes_. uploadPrimitives
 * has to run once, before a shaped mesh is uploaded, because primitive ids are calculated from
 * kind and detail while shaped meshes take the next free id. Each index buffer holds the triangles
 * in both windings, and a draw picks one by its byte offset.
 */
#include "platform/render/gl/GlMeshGeometry.h"

#include <array>
#include <cstdint>
#include <map>

namespace gm {
namespace {

constexpr int kPrimitiveDetails = 3;
// Both counts must match the enums that are cast to and from slot numbers, or idOf would name
// another mesh.
constexpr int kPrimitiveKinds = 7;

// Shares the corners that triangles have in common, so each is moved and
// shaded once rather than once per triangle.
ShapedGeometry indexed(const std::vector<MeshVertex>& soup) {
  ShapedGeometry g;
  std::map<std::array<float, 6>, std::uint32_t> seen;
  for (const MeshVertex& v : soup) {
    // Corners merge only when position and normal are exactly equal, so hard edges stay hard: a
    // box's 36 corners become 24 vertices, not 8.
    const std::array<float, 6> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
    auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(g.vertices.size()));
    // White, so that multiplying by the vertex colour leaves a primitive's instance colour as it
    // is.
    if (added) g.vertices.push_back(ShapedVertex{v.position, v.normal, glm::vec4(1.0f)});
    g.indices.push_back(it->second);
  }
  return g;
}

}  // namespace

GlMeshGeometry::~GlMeshGeometry() {
  if (uploadArray_ != 0) glDeleteVertexArrays(1, &uploadArray_);
  for (const Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
}

void GlMeshGeometry::uploadPrimitives() {
  // Needed for more than speed: upload keeps a pointer to the element, and a reallocation while
  // the vector grows would leave the earlier pointers dangling.
  primitives_.reserve(kPrimitiveKinds * kPrimitiveDetails);
  for (int slot = 0; slot < kPrimitiveKinds * kPrimitiveDetails; ++slot) {
    // Slot 7 is kind 2 at detail 1, the reverse of idOf's 2 * 3 + 1.
    primitives_.push_back(indexed(primitiveGeometry(static_cast<PrimitiveMesh>(slot / kPrimitiveDetails),
                                                    static_cast<MeshDetail>(slot % kPrimitiveDetails))));
    upload(primitives_.back());
  }
}

int GlMeshGeometry::idOf(PrimitiveMesh mesh, MeshDetail detail) const {
  return static_cast<int>(mesh) * kPrimitiveDetails + static_cast<int>(detail);
}

int GlMeshGeometry::idOf(const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail) {
  const ShapedKey key{shape.get(), static_cast<int>(detail)};
  if (const auto found = shapedIds_.find(key); found != shapedIds_.end()) return found->second;
  // The shape must not be null. The lookup goes by address and detail, so each detail of a shape
  // has its own id.
  const int id = upload(shape->geometry(key.detail));
  shapedIds_.emplace(key, id);
  kept_.push_back(shape);
  return id;
}

// Both windings in one index buffer: as made, then turned over.
int GlMeshGeometry::upload(const ShapedGeometry& geometry) {
  std::vector<std::uint32_t> indices(geometry.indices);
  indices.reserve(geometry.indices.size() * 2);
  // Swapping the last two corners turns triangle 0, 1, 2 into 0, 2, 1.
  for (std::size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
    indices.push_back(geometry.indices[t]);
    indices.push_back(geometry.indices[t + 2]);
    indices.push_back(geometry.indices[t + 1]);
  }
  Mesh mesh;
  // Counts one winding only; indexOffset expects the turned-over half to begin right after this
  // many indices, which holds for a list of whole triangles.
  mesh.indexCount = static_cast<GLsizei>(geometry.indices.size() / 3 * 3);
  glGenBuffers(1, &mesh.vertices);
  glGenBuffers(1, &mesh.indices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(ShapedVertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  // The element binding belongs to a vertex array: upload through one of our
  // own, so no draw's is disturbed.
  GLint boundArray = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &boundArray);
  if (uploadArray_ == 0) glGenVertexArrays(1, &uploadArray_);
  glBindVertexArray(uploadArray_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(static_cast<GLuint>(boundArray));
  meshes_.push_back(mesh);
  // Stores the address, not a copy, so the geometry must stay in place as long as this object uses
  // it.
  made_.push_back(&geometry);
  return static_cast<int>(meshes_.size()) - 1;
}

void GlMeshGeometry::bind(int id) const {
  const Mesh& mesh = meshes_[static_cast<std::size_t>(id)];
  // This binding is kept by the bound vertex array. The vertex buffer must be bound before the
  // pointer calls, which capture it, and it stays bound to GL_ARRAY_BUFFER afterwards.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  const auto stride = static_cast<GLsizei>(sizeof(ShapedVertex));
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapedVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapedVertex, normal)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapedVertex, color)));
}

std::size_t GlMeshGeometry::indexOffset(int id, bool mirrored) const {
  // For 36 indices the mirrored half starts at byte 144.
  return mirrored ? static_cast<std::size_t>(indexCount(id)) * sizeof(std::uint32_t) : 0;
}

}  // namespace gm
