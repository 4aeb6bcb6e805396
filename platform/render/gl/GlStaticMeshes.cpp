/*
 * Copies the triangles of parts that keep their transform into world-space arrays, then draws
 * those a camera pass took with one indexed call. After init, a frame runs newFrame once, then
 * begin, any number of take calls and draw for each pass. take finds or makes the part's record
 * and its baked range; draw joins the taken ranges into one index list and uploads what differs
 * from the GL buffers. The reserved capacities act as hard limits, so the arrays stay put between
 * restarts.
 */
#include "platform/render/gl/GlStaticMeshes.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_inverse.hpp>

namespace gm {
namespace {

// Room for a large scene's scenery before anything grows (about 5 MB).
constexpr std::size_t kReservedVertices = 1u << 17;
constexpr std::size_t kReservedIndices = 1u << 18;
constexpr std::size_t kReservedParts = 4096;
constexpr std::size_t kTableSize = 8192;  // a power of two, twice the parts
constexpr int kFramesBeforeStartingOver = 600;

// Multiplicative hash; the mask works as a modulo only while tableSize is a power of two. The
// multiplier is odd, so neighbouring ids land in different slots: with 8192 slots, id 1 gives 6577
// and id 2 gives 4962.
std::size_t slotOf(std::uint32_t drawId, std::size_t tableSize) {
  return (static_cast<std::size_t>(drawId) * 2654435761u) & (tableSize - 1);
}

}  // namespace

GlStaticMeshes::~GlStaticMeshes() {
  for (const PassIndices& pass : passes_) glDeleteBuffers(1, &pass.buffer);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void GlStaticMeshes::init() {
  vertices_.reserve(kReservedVertices);
  indices_.reserve(kReservedIndices);
  passIndices_.reserve(kReservedIndices);
  ranges_.reserve(kReservedParts * 2);
  parts_.reserve(kReservedParts);
  taken_.reserve(kReservedParts);
  table_.assign(kTableSize, -1);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(ShapedVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ShapedVertex, color)));
  glBindVertexArray(0);
}

// Starts over only when something was refused and 600 frames have passed since the last start: a
// store that fills at frame 100 waits until 600, one that fills at frame 1000 restarts on the next
// call. Call it between passes, since taken_ holds indices into ranges_.
void GlStaticMeshes::newFrame() {
  pass_ = 0;
  ++framesSinceStart_;
  if (!full_ || framesSinceStart_ < kFramesBeforeStartingOver) return;
  full_ = false;
  framesSinceStart_ = 0;
  vertices_.clear();
  indices_.clear();
  ranges_.clear();
  parts_.clear();
  // The slots index parts_, so they must be emptied along with it; clearing keeps the reserved
  // capacity.
  std::fill(table_.begin(), table_.end(), -1);
  verticesUploaded_ = 0;
}

// pass_ advances in draw, not here, so a pass that begins but does not draw leaves its slot to the
// next one.
void GlStaticMeshes::begin() {
  taken_.clear();
  if (pass_ == passes_.size()) {
    passes_.emplace_back();
    glGenBuffers(1, &passes_.back().buffer);
    passes_.back().uploaded.reserve(kReservedIndices);
  }
}

// Linear probing that stops at the first empty slot. It ends because insert stops adding parts
// well before the table is full, and no entry is removed singly, so no gap can cut a probe short.
GlStaticMeshes::Part* GlStaticMeshes::find(std::uint32_t drawId) {
  for (std::size_t slot = slotOf(drawId, table_.size());; slot = (slot + 1) & (table_.size() - 1)) {
    const int part = table_[slot];
    if (part < 0) return nullptr;
    if (parts_[static_cast<std::size_t>(part)].drawId == drawId) return &parts_[static_cast<std::size_t>(part)];
  }
}

// Expects an id that find did not return. Refusing at capacity keeps emplace_back from
// reallocating, so Part pointers hold until the store starts over.
GlStaticMeshes::Part* GlStaticMeshes::insert(std::uint32_t drawId, const glm::mat4& world, const glm::vec4& color) {
  if (parts_.size() == parts_.capacity()) {
    full_ = true;
    return nullptr;
  }
  std::size_t slot = slotOf(drawId, table_.size());
  while (table_[slot] >= 0) slot = (slot + 1) & (table_.size() - 1);
  table_[slot] = static_cast<int>(parts_.size());
  Part& part = parts_.emplace_back();
  part.drawId = drawId;
  part.world = world;
  part.color = color;
  return &part;
}

// The first call for an id records its transform and colour, and later calls must match them
// exactly. One mismatch bars the part until the store starts over, even if it returns to its old
// place.
bool GlStaticMeshes::take(std::uint32_t drawId, int meshId, const GlMeshGeometry& geometry, const glm::mat4& world,
                          const glm::vec4& color) {
  Part* part = find(drawId);
  if (part == nullptr) part = insert(drawId, world, color);
  if (part == nullptr || part->moved) return false;
  if (part->world != world || part->color != color) {
    part->moved = true;  // its triangles stay behind in the buffer, never drawn again
    return false;
  }
  const int range = rangeOf(*part, meshId, geometry);
  if (range < 0) return false;
  taken_.push_back(range);
  return true;
}

// Each detail mesh of a part is baked once, on first use, and found again by meshId; -1 means it
// cannot be held.
int GlStaticMeshes::rangeOf(Part& part, int meshId, const GlMeshGeometry& geometry) {
  for (int i = 0; i < part.heldCount; ++i) {
    if (part.held[i].meshId == meshId) return part.held[i].range;
  }
  if (part.heldCount == ShapedMesh::kDetails) return -1;  // its mesh changed: an instance will do
  const ShapedGeometry& made = geometry.geometry(meshId);
  // Checked before anything is appended, so a mesh goes in whole or not at all. A smaller mesh may
  // still fit after a larger one was refused.
  if (vertices_.size() + made.vertices.size() > vertices_.capacity() ||
      indices_.size() + made.indices.size() > indices_.capacity() || ranges_.size() == ranges_.capacity()) {
    full_ = true;
    return -1;
  }
  const int range = addRange(made, part.world, part.color);
  part.held[part.heldCount++] = Held{meshId, range};
  return range;
}

// The triangles as the mesh shader would place, light and colour them for
// this transform, wound the usual way even where the transform mirrors.
int GlStaticMeshes::addRange(const ShapedGeometry& geometry, const glm::mat4& world, const glm::vec4& color) {
  // The inverse transpose keeps normals perpendicular under uneven scale: scaling by (2, 1, 1)
  // turns (1, 1, 0) into (0.5, 1, 0). Lengths are not restored here.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(world));
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (const ShapedVertex& v : geometry.vertices) {
    vertices_.push_back(
        ShapedVertex{glm::vec3(world * glm::vec4(v.position, 1.0f)), normalMatrix * v.normal, color * v.color});
  }
  // A negative determinant means the transform flips winding, so the last two corners are swapped:
  // 0, 1, 2 is stored as 0, 2, 1.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
  const std::size_t first = indices_.size();
  for (std::size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
    indices_.push_back(base + geometry.indices[t]);
    indices_.push_back(base + geometry.indices[mirrored ? t + 2 : t + 1]);
    indices_.push_back(base + geometry.indices[mirrored ? t + 1 : t + 2]);
  }
  ranges_.push_back(Range{first, indices_.size() - first});
  return static_cast<int>(ranges_.size()) - 1;
}

void GlStaticMeshes::uploadVertices() {
  if (verticesUploaded_ == vertices_.size()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto bytes = [](std::size_t vertices) { return static_cast<GLsizeiptr>(vertices * sizeof(ShapedVertex)); };
  // glBufferData discards the old contents, so the count goes back to zero and everything is sent
  // again. Otherwise only the new tail goes: with 3000 of 3200 vertices uploaded, the last 200.
  if (vertices_.size() > vertexCapacity_) {
    vertexCapacity_ = vertices_.capacity();
    glBufferData(GL_ARRAY_BUFFER, bytes(vertexCapacity_), nullptr, GL_STATIC_DRAW);
    verticesUploaded_ = 0;
  }
  glBufferSubData(GL_ARRAY_BUFFER, bytes(verticesUploaded_), bytes(vertices_.size() - verticesUploaded_),
                  vertices_.data() + verticesUploaded_);
  verticesUploaded_ = vertices_.size();
}

// Sent only when the pass sees other parts, or the same at other details, than last frame.
void GlStaticMeshes::uploadPassIndices(PassIndices& pass) {
  // Bound even when the list is unchanged: the element buffer belongs to the bound vertex array,
  // which may still hold another pass's buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.buffer);
  if (pass.uploaded == passIndices_) return;
  const auto bytes = [](std::size_t indices) { return static_cast<GLsizeiptr>(indices * sizeof(std::uint32_t)); };
  if (passIndices_.size() > pass.capacity) {
    pass.capacity = std::max(passIndices_.size(), pass.uploaded.capacity());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(pass.capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes(passIndices_.size()), passIndices_.data());
  pass.uploaded.assign(passIndices_.begin(), passIndices_.end());
}

// Needs a begin before it. The slot is used up even when nothing was taken, so later passes keep
// comparing against their own lists from the last frame.
long GlStaticMeshes::draw(GLuint firstInstanceInput) {
  PassIndices& pass = passes_[pass_++];
  passIndices_.clear();
  for (const int r : taken_) {
    const Range& range = ranges_[static_cast<std::size_t>(r)];
    const auto from = indices_.begin() + static_cast<std::ptrdiff_t>(range.first);
    passIndices_.insert(passIndices_.end(), from, from + static_cast<std::ptrdiff_t>(range.count));
  }
  if (passIndices_.empty()) return 0;
  glBindVertexArray(vao_);
  uploadVertices();
  uploadPassIndices(pass);
  // Disabled arrays read these values: the triangles are in the world already.
  for (GLuint column = 0; column < 4; ++column) {
    // Column n of the identity has its 1 in row n. The matrices take the first seven inputs, four
    // columns and then three, and the colour takes the eighth.
    glm::vec4 value(0.0f);
    value[static_cast<int>(column)] = 1.0f;
    glVertexAttrib4fv(firstInstanceInput + column, &value[0]);
  }
  for (GLuint column = 0; column < 3; ++column) {
    glm::vec3 value(0.0f);
    value[static_cast<int>(column)] = 1.0f;
    glVertexAttrib3fv(firstInstanceInput + 4 + column, &value[0]);
  }
  glVertexAttrib4f(firstInstanceInput + 7, 1.0f, 1.0f, 1.0f, 1.0f);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(passIndices_.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  return static_cast<long>(passIndices_.size() / 3);
}

}  // namespace gm
