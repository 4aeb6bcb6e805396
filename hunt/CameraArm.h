#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace Kelvo {

// Holds a camera that rides on an animal out of whatever stands between it
// and the animal, as a spring arm does: each late frame a sphere the size of
// the camera's near plane sweeps from the pivot to the camera's resting place,
// and the camera stops just short of the first collider it meets. A follow
// camera keeps its turn, so the view only comes closer. A close-up that looks
// at the pivot may also swing: each time it is switched on it takes whichever
// of its place, the same place on the other side, or those raised, is most
// clear, and turns to the pivot. With nothing in the way it stands where it
// was built.
class CameraArm : public gm::Behaviour {
 public:
  glm::vec3 pivot{0.0f};  // in the parent's space: the point the camera is kept in sight of
  float radius = 0.35f;   // holds the near plane's corners at the widest phone shape
  bool swings = false;    // a close-up aimed at the pivot: may move to a clearer side when switched on

  void onEnable() override;
  void onLateFrame() override;

 private:
  // How much of the arm to a resting place (parent space) is clear, 0..1.
  float clearShare(const glm::vec3& restingPlace) const;
  void chooseSide();

  glm::vec3 built_{0.0f};  // the place it was built at, taken when first enabled
  glm::vec3 rest_{0.0f};   // the resting place in use
  bool hasRest_ = false;
};

}  // namespace Kelvo
