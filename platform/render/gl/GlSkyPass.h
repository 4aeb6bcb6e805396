#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"

namespace gm {

// The sky behind a camera that has no colour of its own to clear to: pale
// and hazy at the horizon, deepening to blue overhead, brighter round the
// sun. One triangle over the viewport, drawn after the camera's opaque meshes
// so that only the pixels they leave are shaded: on a software renderer the
// sky over the whole screen costs as much as every mesh together.
class GlSkyPass {
 public:
  // The colour at the horizon, which distant things fade into.
  static constexpr glm::vec3 kHorizon{0.78f, 0.86f, 0.92f};
  static constexpr glm::vec3 kZenith{0.3f, 0.55f, 0.88f};

  GlSkyPass() = default;
  ~GlSkyPass();
  GlSkyPass(const GlSkyPass&) = delete;
  GlSkyPass& operator=(const GlSkyPass&) = delete;

  bool init(std::string& error);
  // `viewProjection` of the camera; `sun` towards the sun. Needs the depth
  // the camera cleared to and its opaque meshes' depths.
  void draw(const glm::mat4& viewProjection, const glm::vec3& cameraPosition, const glm::vec3& sun) const;

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

}  // namespace gm
