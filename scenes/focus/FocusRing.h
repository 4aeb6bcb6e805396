#pragma once
#include "platform/input/FocusNavigator.h"

// What a focused button looks like: a bright outline round it, made on the
// first focus as the button's own child, so it moves, shrinks and hides with
// the button. One kind for the rampage game's sprite buttons, one for the
// UI's buttons.
class FocusRing {
 public:
  FocusRing() = delete;

  static constexpr const char* kName = "FocusRing";

  // The target's showFocus also shows or hides its ring.
  static gm::FocusNavigator::Target aroundSprite(gm::FocusNavigator::Target target);
  static gm::FocusNavigator::Target aroundUi(gm::FocusNavigator::Target target);
};
