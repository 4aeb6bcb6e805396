#pragma once
#include <vector>

#include "platform/animation/TweenRunner.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace gm {

class Animation;

// Advances every enabled legacy Animation, then every tween, once per frame
// after the late-frame callbacks.
class AnimationSystem : public EngineSystem {
 public:
  void animate(Engine& engine, float scaledDelta, float realDelta) override;

  // Animations join while enabled (Animation::onEnable does this).
  void add(Animation& animation);
  TweenRunner& tweens() { return tweens_; }

 private:
  std::vector<Ref<Animation>> animations_;
  TweenRunner tweens_;
};

}  // namespace gm
