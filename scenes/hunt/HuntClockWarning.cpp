#include "scenes/hunt/HuntClockWarning.h"

#include "platform/audio/Captions.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/LastSecondsBlink.h"

namespace {
const gm::Color kWarning(1.0f, 0.45f, 0.4f);
}

void HuntClockWarning::onFirstFrame() {
  text_ = getComponent<gm::UiText>();
  if (text_) normal_ = text_->color;
}

// The blink goes between a light red and the clock's own colour rather than
// fading the text out, so both parts read on the clock's see-through panel
// over a bright sky. The counter counts whole seconds; the scaled time, which
// stands still while the hunt is paused, sets the blink.
void HuntClockWarning::onLateFrame() {
  if (!text_) return;
  const Kelvo::TimeCounter* counter = game ? game->levelController.Timer.get() : nullptr;
  const float left = counter != nullptr ? counter->seconds - static_cast<float>(counter->incr) : 0.0f;
  const bool red = LastSecondsBlink::warns(left) && !LastSecondsBlink::dimmed(gm::Time::time());
  text_->color = red ? kWarning : normal_;
  if (LastSecondsBlink::warns(left) != warned_) {
    warned_ = !warned_;
    if (warned_) gm::Captions::say(LastSecondsBlink::kCaption);
  }
}
