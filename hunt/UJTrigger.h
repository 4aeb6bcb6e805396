#pragma once
#include <functional>

#include "hunt/HideFlags.h"
#include "platform/core/Behaviour.h"

namespace gm {
class Collider;
}

namespace Kelvo {

// Turns the trigger-volume notifications of its scene object into plain
// callbacks taking the other collider; an unset field ignores its
// notification. Added on demand by KvTrigger.
class UJTrigger : public gm::Behaviour {
 public:
  using Callback = std::function<void(gm::Collider&)>;

  Callback enter;
  Callback stay;
  Callback exit;
  int hideFlags = HideFlags::None;

  void onTriggerEnter(gm::Collider& other) override;
  void onTriggerStay(gm::Collider& other) override;
  void onTriggerExit(gm::Collider& other) override;
};

}  // namespace Kelvo
