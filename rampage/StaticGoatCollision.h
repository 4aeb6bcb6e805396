#pragma once
#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Behaviour.h"

namespace rampage {

// A prop that plays its death clip when a body tagged "Goat" touches it.
class StaticGoatCollision : public gm::Behaviour {
 public:
  std::shared_ptr<const gm::AnimationClip> dieAnimation;

  void onContactBegin(const gm::Contact& contact) override;
};

}  // namespace rampage
