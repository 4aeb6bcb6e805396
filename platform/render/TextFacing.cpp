#include "platform/render/TextFacing.h"

namespace gm {
namespace {

glm::mat4 facingCamera(const glm::mat4& world, const glm::mat4& view) {
  const glm::mat3 cameraAxes = glm::transpose(glm::mat3(view));  // camera right, up, backward in world space
  glm::mat4 faced(1.0f);
  faced[0] = glm::vec4(cameraAxes[0] * glm::length(glm::vec3(world[0])), 0.0f);
  faced[1] = glm::vec4(cameraAxes[1] * glm::length(glm::vec3(world[1])), 0.0f);
  faced[2] = glm::vec4(-cameraAxes[2] * glm::length(glm::vec3(world[2])), 0.0f);  // its -Z towards the camera
  faced[3] = world[3];
  return faced;
}

}  // namespace

glm::mat4 readableTextWorld(const glm::mat4& world, const glm::mat4& view, bool orthographic) {
  if (!orthographic) return facingCamera(world, view);
  const glm::vec3 front = -glm::vec3(world[2]);                       // the side it is read from
  const glm::vec3 towardsCamera(view[0][2], view[1][2], view[2][2]);  // the camera's backward axis
  if (glm::dot(front, towardsCamera) >= 0.0f) return world;
  glm::mat4 turned = world;
  turned[0] = -world[0];
  turned[2] = -world[2];
  return turned;
}

}  // namespace gm
