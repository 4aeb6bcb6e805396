#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace rampage {

// Lets the gorilla model play a random clip of a list whenever an animation
// event of one of its clips calls onAnimationCompleteEvent.
class GorrilaAnimationSwitcher : public gm::Behaviour {
 public:
  std::vector<std::string> RandomAnimationNames;  // clip names on this object's animation

  void onAnimationEvent(const std::string& function, const std::string& argument) override;

  void onAnimationCompleteEvent();
};

}  // namespace rampage
