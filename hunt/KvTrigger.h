#pragma once
#include "hunt/UJTrigger.h"

namespace gm {
class Collider;
}

namespace Kelvo {

// Listens to a collider's trigger volume without a component of one's own:
// the collider's scene object gets one hidden UJTrigger, and each call
// replaces the callback of its field (one listener per field and scene object).
class KvTrigger {
 public:
  KvTrigger() = delete;

  static void OnTriggerEnter(gm::Collider& col, UJTrigger::Callback trigger);
  static void OnTriggerStay(gm::Collider& col, UJTrigger::Callback trigger);
  static void OnTriggerExit(gm::Collider& col, UJTrigger::Callback trigger);

 private:
  static UJTrigger& forwarderOf(gm::Collider& col);
};

}  // namespace Kelvo
