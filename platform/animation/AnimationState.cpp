#include "platform/animation/AnimationState.h"

namespace gm {

AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode()), clip_(std::move(clip)) {}

float AnimationState::normalizedTime() const {
  const float l = length();
  return l > 0.0f ? time / l : 0.0f;
}

void AnimationState::setNormalizedTime(float value) { time = value * length(); }

}  // namespace gm
