#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/PrimitiveGeometry.h"

namespace gm {

// What the world passes share for one camera: matrices and fog.
struct WorldView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec4 fogColor{0.7f, 0.8f, 0.9f, 1.0f};
  float fogStart = 80.0f;  // world units from the camera
  float fogEnd = 400.0f;
  bool fog = true;
};

// Lit, fogged primitives. Parts are put into world space on the CPU and drawn
// in one call per pass: a software renderer pays dearly for each draw or
// instance, and a model is a dozen small parts.
class GlMeshPass {
 public:
  GlMeshPass() = default;
  ~GlMeshPass();
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;

  bool init(std::string& error);
  void begin(const WorldView& view);
  // Opaque parts in any order; see-through parts are drawn in the order they
  // are added (callers add them far to near).
  void add(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color);
  void addSeeThrough(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color);
  // A mesh made in code, in place of a primitive; its corners' colours times `color`.
  void add(const ShapedMesh& shape, MeshDetail detail, const glm::mat4& model, const glm::vec4& color);
  void addSeeThrough(const ShapedMesh& shape, MeshDetail detail, const glm::mat4& model, const glm::vec4& color);
  void drawOpaque();
  void drawSeeThrough();
  int drawCalls() const { return drawCalls_; }
  long triangles() const { return triangles_; }  // of the last drawOpaque / drawSeeThrough

 private:
  static constexpr int kMeshKinds = 7;
  static constexpr int kDetails = 3;
  static constexpr int kSlots = kMeshKinds * kDetails;  // one geometry per kind and detail

  struct WorldVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
  };
  struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
  };
  struct Batch {
    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;
    void clear() {
      vertices.clear();
      indices.clear();
    }
  };

  static int slotOf(PrimitiveMesh mesh, MeshDetail detail) {
    return static_cast<int>(mesh) * kDetails + static_cast<int>(detail);
  }
  void append(Batch& batch, int slot, const glm::mat4& model, const glm::vec4& color) const;
  static void appendShaped(Batch& batch, const ShapedGeometry& geometry, const glm::mat4& model,
                           const glm::vec4& color);
  void setUniforms() const;
  void setCulling() const;
  void drawBatch(const Batch& batch);

  GlProgram program_;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::array<Geometry, kSlots> geometry_;
  Batch opaque_;
  Batch seeThrough_;
  WorldView view_;
  int drawCalls_ = 0;
  long triangles_ = 0;
};

}  // namespace gm
