#pragma once
#include <string>

namespace gm {

// A named call placed at a time of a clip; it reaches
// Behaviour::onAnimationEvent(function, argument) on the animated object.
struct AnimationEvent {
  float time = 0.0f;  // seconds from the start of the clip
  std::string function;
  std::string argument;
};

}  // namespace gm
