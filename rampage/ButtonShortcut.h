#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace rampage {

// Lets a virtual button of the input ("Back" for Escape, a gamepad's B, Back
// or Start; "Beat" for a gamepad's X or Y) tap the DialogButton on the same
// object, as a finger would: the button's listeners run as for a tap. Only a
// button that is shown, active and not under a modal dialog answers, and one press taps one button, so
// the back key pauses and, pressed again, resumes.
class ButtonShortcut : public gm::Behaviour {
 public:
  std::string buttonName = "Back";

  void onFrame() override;
};

}  // namespace rampage
