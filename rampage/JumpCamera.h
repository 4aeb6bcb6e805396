#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace rampage {

// On the follow camera, a child of the gorilla's root: in a jump the camera
// rises only part of the way with the gorilla, so the gorilla climbs up the
// view and the ground drops away less than it would with a fixed camera.
class JumpCamera : public gm::Behaviour {
 public:
  float follow = 0.45f;  // share of the jump's height the camera rises

  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  glm::vec3 restPosition_{0.0f};  // local
  float standing_ = 0.0f;         // the root's lowest height above the ground seen
  bool measured_ = false;
  float lastJumped_ = -1.0f;
};

}  // namespace rampage
