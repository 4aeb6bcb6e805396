#include "rampage/GorrilaAnimationSwitcher.h"

#include <random>

#include "platform/animation/Animation.h"
#include "platform/core/Random.h"

namespace rampage {

void GorrilaAnimationSwitcher::onAnimationEvent(const std::string& function, const std::string& argument) {
  (void)argument;
  if (function == "onAnimationCompleteEvent") onAnimationCompleteEvent();
}

void GorrilaAnimationSwitcher::onAnimationCompleteEvent() {
  if (RandomAnimationNames.empty()) return;  // nothing to pick from
  std::uniform_int_distribution<std::size_t> pick(0, RandomAnimationNames.size() - 1);
  // The game's seeded source, so a seeded or replayed run picks the same clips.
  if (auto* animation = getComponent<gm::Animation>())
    animation->play(RandomAnimationNames[pick(gm::Random::source())]);
}

}  // namespace rampage
