#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The attack button's keys on the desktop: the "Jump" button of the input
// (Space, or a gamepad's A) presses it as a tap on screen would.
class HuntAttackKeys : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> attackButton;  // carries the UiButton

  void onFrame() override;
  auto references() { return std::tie(attackButton); }
};
