#pragma once
#include <functional>
#include <string>

namespace gm {

class Animator;

// Maps animator parameters to a clip: while the condition holds (the first
// rule that holds wins), the clip is cross-faded in. A rule with a trigger
// holds when that trigger is set, and consumes it.
struct AnimatorRule {
  std::string clip;
  float fadeLength = 0.2f;  // seconds; 0 plays without fading
  std::function<bool(const Animator&)> condition;
  std::string trigger;
};

}  // namespace gm
