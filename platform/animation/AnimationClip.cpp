/*
 * Fills in clip data, clamping lengths and event times to zero or above and keeping events sorted
 * by time as each is inserted.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace gm {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {
  setLength(length);
}

void AnimationClip::setLength(float seconds) { length_ = std::max(0.0f, seconds); }

AnimationClip& AnimationClip::addTrack(AnimationTrack track) {
  tracks_.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string function, std::string argument) {
  AnimationEvent event{std::max(time, 0.0f), std::move(function), std::move(argument)};
  // upper_bound lands past events of equal time, so ties keep the order they were added: 0.5 into
  // {0.2, 0.5} goes last.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

}  // namespace gm
