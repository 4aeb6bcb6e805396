#include "platform/render/gl/GlSkyPass.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace gm {
namespace {

// A triangle that covers the viewport, made from the vertex number alone, on
// the far plane: it fills only the pixels no mesh has drawn.
const char* const kVertexShader = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vNdc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSun;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w - uCameraPosition);
  float up = clamp(ray.y, 0.0, 1.0);
  vec3 sky = mix(uHorizon, uZenith, pow(up, 0.55));
  float glow = pow(max(dot(ray, uSun), 0.0), 24.0);
  sky += vec3(1.0, 0.9, 0.7) * glow * 0.35;
  fragColor = vec4(sky, 1.0);
}
)";

}  // namespace

GlSkyPass::~GlSkyPass() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool GlSkyPass::init(std::string& error) {
  if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
  glGenVertexArrays(1, &vao_);  // no attributes, but a bound array is required to draw
  return true;
}

void GlSkyPass::draw(const glm::mat4& viewProjection, const glm::vec3& cameraPosition, const glm::vec3& sun) const {
  program_.use();
  program_.set("uInverseViewProjection", glm::inverse(viewProjection));
  program_.set("uCameraPosition", cameraPosition);
  program_.set("uSun", glm::normalize(sun));
  program_.set("uHorizon", kHorizon);
  program_.set("uZenith", kZenith);
  // The cleared depth is the far plane's: equal passes, anything drawn is nearer.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

}  // namespace gm
