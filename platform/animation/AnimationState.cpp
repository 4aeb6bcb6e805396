#include "platform/animation/AnimationState.h"

namespace gm {

AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode()), clip_(std::move(clip)) {
  // Sized now, so the first sample of a rarely played clip does not reach the heap mid-game.
  trackParts_.resize(clip_->tracks().size());
}

float AnimationState::normalizedTime() const {
  const float l = length();
  return l > 0.0f ? time / l : 0.0f;
}

void AnimationState::setNormalizedTime(float value) { time = value * length(); }

}  // namespace gm
