#include "scenes/hunt/HuntClockWarning.h"

#include "platform/audio/Captions.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/LastSecondsBlink.h"

void HuntClockWarning::onFirstFrame() {
  text_ = getComponent<gm::UiText>();
  if (text_) normal_ = text_->color;
}

// The counter counts whole seconds; the scaled time, which stands still while
// the hunt is paused, sets the blink.
void HuntClockWarning::onLateFrame() {
  if (!text_) return;
  const Kelvo::TimeCounter* counter = game ? game->levelController.Timer.get() : nullptr;
  const float left = counter != nullptr ? counter->seconds - static_cast<float>(counter->incr) : 0.0f;
  text_->color = LastSecondsBlink::look(left, gm::Time::time(), normal_);
  if (LastSecondsBlink::warns(left) != warned_) {
    warned_ = !warned_;
    if (warned_) gm::Captions::say(LastSecondsBlink::kCaption);
  }
}
