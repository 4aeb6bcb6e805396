/*
 * Steps the listed animations, then drops entries that are dead or no longer registered, then
 * advances the tweens. Pruning waits until the walk is over so that indices stay valid.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animation.h"

namespace gm {

void AnimationSystem::animate(Engine& engine, float scaledDelta, float realDelta) {
  (void)engine;
  // Animations enabled during this walk join the list and wait for the next frame.
  const std::size_t count = animations_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animation* animation = animations_[i].get();
    if (animation != nullptr && animation->registered_ && animation->isActiveAndEnabled()) {
      animation->advance(scaledDelta);
    }
  }
  std::erase_if(animations_, [](const Ref<Animation>& ref) {
    Animation* animation = ref.get();
    if (animation == nullptr) return true;
    if (animation->registered_) return false;
    animation->listed_ = false;
    return true;
  });
  tweens_.advance(scaledDelta, realDelta);
}

void AnimationSystem::add(Animation& animation) {
  animation.registered_ = true;
  // An entry whose registered_ was cleared stays listed until the next prune; adding it twice
  // would advance it twice a frame.
  if (animation.listed_) return;
  animation.listed_ = true;
  animations_.emplace_back(animation);
}

}  // namespace gm
