/*
 * Answers a completion event from the animation by playing one uniformly random entry of the clip
 * list.
 */
#include "rampage/GorrilaAnimationSwitcher.h"

#include <random>

#include "platform/animation/Animation.h"

void GorrilaAnimationSwitcher::onAnimationEvent(const std::string& function, const std::string& argument) {
  (void)argument;
  if (function == "onAnimationCompleteEvent") onAnimationCompleteEvent();
}

void GorrilaAnimationSwitcher::onAnimationCompleteEvent() {
  if (RandomAnimationNames.empty()) return;  // nothing to pick from
  static std::mt19937 generator{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one; with an empty list it would wrap around.
  std::uniform_int_distribution<std::size_t> pick(0, RandomAnimationNames.size() - 1);
  if (auto* animation = getComponent<gm::Animation>()) animation->play(RandomAnimationNames[pick(generator)]);
}
