#include "rampage_menus/BackKeyHold.h"

#include "platform/input/Input.h"

bool BackKeyHold::held() {
  const bool down = gm::Input::getKey(gm::Key::Escape);
  if (!down) releasedSinceStart_ = true;
  return down && releasedSinceStart_;
}
