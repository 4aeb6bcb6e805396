#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ShapedMesh.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMeshGeometry.h"

namespace gm {

// Opaque parts that stay where they are, drawn together. Once a part has
// stood still for a while its triangles are moved into the world, once, into
// one static vertex buffer; each camera pass then draws every such part it
// sees, at the detail it sees it, in a single call, from an index list it
// uploads only when what it sees changes. The software renderer allocates for
// every draw and every instance it draws, so a field of trees costs one draw.
// A part that moves after it was taken is drawn as an instance from then on.
// Storage is reserved up front, so taking a part in a steady frame allocates
// nothing; parts past it are drawn as instances. Made and used on the GL context's thread.
class GlStaticMeshes {
 public:
  // Frames a part must have stood still before it is taken.
  static constexpr std::uint32_t kStillFrames = 10;

  GlStaticMeshes() = default;
  ~GlStaticMeshes();
  GlStaticMeshes(const GlStaticMeshes&) = delete;
  GlStaticMeshes& operator=(const GlStaticMeshes&) = delete;

  void init();
  // When the store filled up, it starts over now and then: the parts of an
  // earlier scene would otherwise stay in it for good.
  void newFrame();
  // A camera pass starts taking parts.
  void begin();
  // Takes the part (the renderer `drawId`, mesh `meshId` of `geometry`) into
  // this pass's single draw, or false: draw it as an instance.
  bool take(std::uint32_t drawId, int meshId, const GlMeshGeometry& geometry, const glm::mat4& world,
            const glm::vec4& color);
  bool anyTaken() const { return !taken_.empty(); }
  // Draws what the pass took with the program in use, whose per-instance
  // inputs at `firstInstanceInput` (a mat4, a mat3 and a colour) are held at
  // an identity transform and white. Returns the triangles drawn.
  long draw(GLuint firstInstanceInput);

 private:
  struct Range {
    std::size_t first;  // in indices_
    std::size_t count;
  };
  struct Held {
    int meshId;
    int range;
  };
  struct Part {
    std::uint32_t drawId = 0;
    glm::mat4 world{1.0f};
    glm::vec4 color{1.0f};
    Held held[ShapedMesh::kDetails]{};
    int heldCount = 0;
    bool moved = false;
  };
  struct PassIndices {
    GLuint buffer = 0;
    std::vector<std::uint32_t> uploaded;
    std::size_t capacity = 0;  // of the GL store, in indices
  };

  Part* find(std::uint32_t drawId);
  Part* insert(std::uint32_t drawId, const glm::mat4& world, const glm::vec4& color);
  int rangeOf(Part& part, int meshId, const GlMeshGeometry& geometry);
  int addRange(const ShapedGeometry& geometry, const glm::mat4& world, const glm::vec4& color);
  void uploadVertices();
  void uploadPassIndices(PassIndices& pass);

  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0;  // of the GL store, in vertices
  std::size_t verticesUploaded_ = 0;
  std::vector<ShapedVertex> vertices_;  // every taken part's, in world space
  std::vector<std::uint32_t> indices_;  // every range's, into vertices_
  std::vector<Range> ranges_;
  std::vector<Part> parts_;
  std::vector<int> table_;  // open addressing by draw id: a part's index, or -1
  std::vector<int> taken_;  // this pass's ranges, in the order taken
  std::vector<std::uint32_t> passIndices_;
  std::vector<PassIndices> passes_;
  std::size_t pass_ = 0;
  bool full_ = false;
  int framesSinceStart_ = 0;
};

}  // namespace gm
