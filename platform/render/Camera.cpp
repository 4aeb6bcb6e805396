/*
 * Turns a camera's settings and transform into matrices, and converts points between world,
 * viewport and screen. Enabled cameras register with the render system, whose list main and
 * allCameras search. The viewport's pixel size gives the aspect, which with leastAspect decides
 * the height shown; the projection and the screen-to-world path both use that height, so drawing
 * and picking agree. Nothing is cached: each call works from the current fields, transform and
 * screen size.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"

namespace gm {
namespace {
constexpr float kMinimumExtent = 1e-6f;

// Normalised device coordinates (-1..1) of a screen pixel within a viewport.
glm::vec2 toNdc(const Rect& viewport, glm::vec2 pixel) {
  // The floor avoids dividing by zero for an empty viewport. With x 100 and width 200, pixel 150
  // maps to 50 / 200 * 2 - 1 = -0.5.
  const float w = std::max(viewport.width, kMinimumExtent), h = std::max(viewport.height, kMinimumExtent);
  return {(pixel.x - viewport.x) / w * 2.0f - 1.0f, (pixel.y - viewport.y) / h * 2.0f - 1.0f};
}
}  // namespace

void Camera::onEnable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->cameras().add(*this);
}

void Camera::onDisable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->cameras().remove(*this);
}

Camera* Camera::main() {
  RenderSystem* render = RenderSystem::find();
  if (render == nullptr) return nullptr;
  // The list is in creation order, as the objects are.
  for (Camera* camera : render->cameras().items()) {
    if (camera->sceneObject().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  allCameras(cameras);
  return cameras;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  out.clear();
  RenderSystem* render = RenderSystem::find();
  if (render == nullptr) return;
  // Insertion sort keeps creation order among equal depths and needs no buffer; there are few cameras.
  for (Camera* camera : render->cameras().items()) {
    auto at = out.end();
    while (at != out.begin() && (*(at - 1))->depth > camera->depth) --at;
    out.insert(at, camera);
  }
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A viewport without height counts as square, so no division by zero reaches the projection.
  return r.height > kMinimumExtent ? r.width / r.height : 1.0f;
}

// How much taller than asked the view must be to keep the least aspect's width.
float Camera::visibleHalfHeight() const {
  const float a = aspect();
  // Least aspect 1.6 on a viewport of 0.8 with size 5 gives 10; the half width is then 10 * 0.8 =
  // 8, the same as 5 * 1.6.
  return leastAspect > a ? orthographicSize * leastAspect / a : orthographicSize;
}

float Camera::visibleFieldOfView() const {
  const float a = aspect();
  if (leastAspect <= a) return fieldOfView;
  // Widening scales the tangent of the half angle, not the angle itself: 90 degrees with least
  // aspect 1 on a viewport of 0.5 gives tangent 2, about 127 degrees rather than 180.
  const float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * leastAspect / a;
  return glm::degrees(2.0f * std::atan(halfTan));
}

glm::mat4 Camera::viewMatrix() const {
  // The runtime looks along +Z; OpenGL's view space looks along -Z, hence the flip.
  const Transform& t = transform();
  // Built from position and rotation alone, so the object's scale does not distort the view.
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()) *
                                  glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic) {
    const float half = visibleHalfHeight();
    return glm::ortho(-half * a, half * a, -half, half, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(visibleFieldOfView()), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 viewport = worldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
  // The sign of w is kept, so in perspective a point behind the camera comes out mirrored in x and
  // y; callers can tell it by the negative z.
  const float w = std::abs(clip.w) > kMinimumExtent ? clip.w : kMinimumExtent;
  const float depthAhead = glm::dot(world - transform().position(), transform().forward());
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, depthAhead};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 ndc = toNdc(pixelRect(), glm::vec2(screen));
  const Transform& t = transform();
  if (orthographic) {
    const float half = visibleHalfHeight();
    // Without perspective the sideways offset does not depend on screen.z.
    return t.position() + t.right() * (ndc.x * half * aspect()) + t.up() * (ndc.y * half) + t.forward() * screen.z;
  }
  const float halfHeight = std::tan(glm::radians(visibleFieldOfView()) * 0.5f);
  // Left unnormalised on purpose: its forward part is 1, so multiplying by screen.z gives depth
  // along the forward axis, not distance along the slanted line. At 90 degrees, ndc.y 1 and z 10
  // land 10 ahead and 10 up.
  const glm::vec3 along = t.forward() + t.right() * (ndc.x * halfHeight * aspect()) + t.up() * (ndc.y * halfHeight);
  return t.position() + along * screen.z;
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
  const Rect r = pixelRect();
  return screenToWorldPoint({r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z});
}

Ray Camera::screenPointToRay(glm::vec2 screenPoint) const {
  const glm::vec3 onNear = screenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform().forward());
  // The direction is taken from the camera to the near-plane point, so nearClipPlane must not be 0
  // here, or the difference vanishes.
  return Ray(onNear, onNear - transform().position());
}

float Camera::cullDistanceFor(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return farClipPlane;
  const float distance = layerCullDistances[static_cast<std::size_t>(layer)];
  // A layer can only shorten the range: 2000 with a far plane of 1000 still gives 1000.
  return distance > 0.0f ? std::min(distance, farClipPlane) : farClipPlane;
}

}  // namespace gm
