#pragma once
#include <array>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlProgram.h"

namespace gm {

// What the world passes share for one camera: matrices and fog.
struct WorldView {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec4 fogColor{0.7f, 0.8f, 0.9f, 1.0f};
  float fogStart = 80.0f;  // world units from the camera
  float fogEnd = 400.0f;
  bool fog = true;
};

// Lit, fogged primitives, drawn one instanced call per primitive kind: a model
// of a dozen parts costs a few instances, not a dozen draw calls.
class GlMeshPass {
 public:
  GlMeshPass() = default;
  ~GlMeshPass();
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;

  bool init(std::string& error);
  void begin(const WorldView& view);
  // Opaque parts are batched by kind; see-through parts are kept in the order
  // they are added (callers add them far to near).
  void add(PrimitiveMesh mesh, const glm::mat4& model, const glm::vec4& color);
  void addSeeThrough(PrimitiveMesh mesh, const glm::mat4& model, const glm::vec4& color);
  void drawOpaque();
  void drawSeeThrough();
  int drawCalls() const { return drawCalls_; }

 private:
  static constexpr int kMeshKinds = 7;
  struct Instance {
    glm::mat4 model;
    glm::vec3 normal0, normal1, normal2;  // the normal matrix, by columns
    glm::vec4 color;
  };
  struct MeshBuffers {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint instances = 0;
    GLsizei vertexCount = 0;
    GLsizeiptr instanceCapacity = 0;
  };
  struct SeeThrough {
    PrimitiveMesh mesh;
    Instance instance;
  };

  static Instance makeInstance(const glm::mat4& model, const glm::vec4& color);
  void setUniforms() const;
  void drawInstances(PrimitiveMesh mesh, const Instance* instances, std::size_t count);

  GlProgram program_;
  std::array<MeshBuffers, kMeshKinds> meshes_{};
  std::array<std::vector<Instance>, kMeshKinds> opaque_;
  std::vector<SeeThrough> seeThrough_;
  WorldView view_;
  int drawCalls_ = 0;
};

}  // namespace gm
