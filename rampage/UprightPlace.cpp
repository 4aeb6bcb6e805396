#include "rampage/UprightPlace.h"

#include "platform/core/SceneObject.h"

namespace rampage {

void UprightPlace::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { place(); });
  if (reference_.stale()) place();
}

void UprightPlace::onFirstFrame() {
  reference_.take(transform());
  reference_.setUpright(position, grow);
  place();
}

void UprightPlace::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void UprightPlace::place() {
  if (!reference_.taken()) return;  // the first frame places it
  reference_.restore(transform());
  reference_.markFitted();
}

}  // namespace rampage
