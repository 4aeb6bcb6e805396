#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlMeshGeometry.h"
#include "platform/render/gl/GlPersistentBuffers.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlStaticMeshes.h"
#include "platform/render/gl/PrimitiveGeometry.h"

namespace gm {

// What the world passes share for one camera: matrices, light and fog.
struct WorldView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  // One sun from above and in front, a ground-to-sky ambient; the brightest
  // face shows the renderer's colour as set, so models keep their colours.
  glm::vec3 sunDirection{0.35f, 0.8f, -0.45f};  // towards the sun; need not be unit length
  float sunStrength = 0.55f;
  glm::vec2 ambient{0.45f, 0.6f};  // facing the ground, facing the sky
  // The light's colours: a warm sun, a cool sky above and a warmer bounce off
  // the ground below; white keeps a surface's own colour.
  glm::vec3 sunTint{1.0f};
  glm::vec3 skyTint{1.0f};
  glm::vec3 groundTint{1.0f};
  glm::vec4 fogColor{0.7f, 0.8f, 0.9f, 1.0f};
  float fogStart = 80.0f;  // world units from the camera
  float fogEnd = 400.0f;
  bool fog = true;
};

// Lit, fogged meshes. Every mesh lives in static vertex and index buffers
// (GlMeshGeometry); a frame sends only each part's transform and colour, and
// draws every part of one mesh at one detail in a single instanced call.
// Opaque parts that stand still are drawn together in one more call
// (GlStaticMeshes).
class GlMeshPass {
 public:
  GlMeshPass() = default;
  ~GlMeshPass();
  GlMeshPass(const GlMeshPass&) = delete;
  GlMeshPass& operator=(const GlMeshPass&) = delete;

  bool init(std::string& error);
  void newFrame() {
    instanceBuffers_.newFrame();
    statics_.newFrame();
  }
  void begin(const WorldView& view);
  // Opaque parts in any order; see-through parts are drawn in the order they
  // are added (callers add them far to near).
  void add(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color);
  void addSeeThrough(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color);
  // A mesh made in code, in place of a primitive; its corners' colours times `color`.
  void add(const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail, const glm::mat4& model,
           const glm::vec4& color);
  // An opaque part of renderer `drawId` that has stood still for `framesUnmoved`
  // frames: the primitive `mesh`, or `shape` when set.
  void addResting(std::uint32_t drawId, std::uint32_t framesUnmoved, PrimitiveMesh mesh,
                  const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail, const glm::mat4& model,
                  const glm::vec4& color);
  void addSeeThrough(const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail, const glm::mat4& model,
                     const glm::vec4& color);
  // Whether that mesh at that detail is ready to draw without making its geometry first.
  bool ready(const ShapedMesh& shape, MeshDetail detail) const { return geometry_.has(shape, detail); }
  void drawOpaque();
  void drawSeeThrough();
  int drawCalls() const { return drawCalls_; }
  long triangles() const { return triangles_; }  // of the last drawOpaque / drawSeeThrough

 private:
  struct Instance {
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;
  };
  // Consecutive instances of one group (a mesh id, twice, then whether the
  // transform mirrors), as they lie in the uploaded instances.
  struct Run {
    int group;
    std::size_t first;
    std::size_t count;
  };
  struct Uniforms {
    GLint viewProjection, cameraPosition, sunDirection, sunStrength, ambient, fogColor, fogStart, fogEnd;
    GLint sunTint, skyTint, groundTint;
  };

  static int groupOf(int meshId, const glm::mat4& model);
  static Instance instanceOf(const glm::mat4& model, const glm::vec4& color);
  void addOpaque(int meshId, const glm::mat4& model, const glm::vec4& color);
  void addInOrder(int meshId, const glm::mat4& model, const glm::vec4& color);
  void setUniforms() const;
  void setCulling() const;
  void pointInstancesAt(std::size_t firstInstance) const;
  void drawRuns(const std::vector<Instance>& instances, const std::vector<Run>& runs);
  void drawStatics();

  GlProgram program_;
  Uniforms uniforms_{};
  GLuint vao_ = 0;
  GlMeshGeometry geometry_;
  GlPersistentBuffers instanceBuffers_;
  GlStaticMeshes statics_;
  std::vector<std::vector<Instance>> opaqueByGroup_;  // grows as meshes are first drawn
  std::vector<Instance> opaque_;                      // the groups one after another, as uploaded
  std::vector<Run> opaqueRuns_;
  std::vector<Instance> seeThrough_;
  std::vector<Run> seeThroughRuns_;
  WorldView view_;
  int drawCalls_ = 0;
  long triangles_ = 0;
};

}  // namespace gm
