#pragma once
#include <optional>

#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace gm {
class Camera;
}

namespace rampage {

// Taps on objects with colliders, found by a ray from a camera through the pointer.
class PointerRay {
 public:
  PointerRay() = delete;

  // The ray through the pointer's screen position; a ray from the origin when there is no camera.
  static gm::Ray through(const gm::Camera* camera);
  // The nearest collider on the ray, of every layer.
  static std::optional<gm::RaycastHit> cast(const gm::Ray& ray);
  // The nearest collider under the pointer when it was released this frame.
  static std::optional<gm::RaycastHit> tappedThisFrame(const gm::Camera* camera);
};

}  // namespace rampage
