#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace Kelvo {

// Holds a camera that rides on an animal out of whatever stands between it
// and the animal, as a spring arm does: each late frame a sphere the size of
// the camera's near plane sweeps from the pivot to the camera's resting place,
// and the camera stops just short of the first collider it meets. It keeps
// its turn, so the view only comes closer. With nothing in the way it stands
// where it was built.
class CameraArm : public gm::Behaviour {
 public:
  glm::vec3 pivot{0.0f};  // in the parent's space: the point the camera is kept in sight of
  float radius = 0.35f;   // holds the near plane's corners at the widest phone shape

  void onEnable() override;
  void onLateFrame() override;

 private:
  glm::vec3 rest_{0.0f};  // the resting local position, taken when first enabled
  bool hasRest_ = false;
};

}  // namespace Kelvo
