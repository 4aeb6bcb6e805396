#include "rampage_menus/BackKeyHold.h"

#include "platform/input/Input.h"

namespace rampage {

bool BackKeyHold::held() {
  const bool down = gm::Input::getButton("Back");  // Escape, or a gamepad's B, Back or Start
  if (!down) releasedSinceStart_ = true;
  return down && releasedSinceStart_;
}

}  // namespace rampage
