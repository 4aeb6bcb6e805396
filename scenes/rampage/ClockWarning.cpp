#include "scenes/rampage/ClockWarning.h"

#include "platform/audio/Captions.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Resources.h"
#include "platform/render/gui/Gui.h"
#include "scenes/LastSecondsBlink.h"
#include "scenes/rampage/TimeBarTextures.h"

using namespace rampage;

void ClockWarning::onFirstFrame() {
  clock_ = getComponent<LevelTime>();
  text_ = getComponent<gm::TextMesh>();
  bar_ = getComponent<GameTimer>();
  redBar_ = gm::Resources::loadTexture(TimeBarTextures::kWarningBar);
  if (text_) normal_ = text_->color;
}

// The clock counts down in scaled time and stands still while paused, so the
// time left sets the blink too.
void ClockWarning::onLateFrame() {
  if (!clock_) return;
  const float left = clock_->timeLeft();
  if (LastSecondsBlink::warns(left) != warned_) {
    warned_ = !warned_;
    if (warned_) gm::Captions::say(LastSecondsBlink::kCaption);
  }
  if (text_) text_->color = LastSecondsBlink::look(left, left, normal_);
  // The bar blinks through its alpha; the red is the bar drawn over it.
  if (bar_) bar_->barColor = gm::Color(1.0f, 1.0f, 1.0f, LastSecondsBlink::look(left, left, gm::Color::white()).a);
}

void ClockWarning::onGui(gm::Gui& gui) {
  if (!clock_ || !bar_ || !redBar_ || !LastSecondsBlink::warns(clock_->timeLeft())) return;
  gui.setDepth(GameTimer::kGuiDepth - 1);  // over the bar
  const gm::Color before = gui.color();
  gui.setColor(gm::Color(1.0f, 1.0f, 1.0f, bar_->barColor.a));
  gui.drawTexture(bar_->timebar_rect, redBar_);
  gui.setColor(before);
}
