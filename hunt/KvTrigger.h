#pragma once
#include "hunt/UJTrigger.h"

namespace gm {
class Component;
}

namespace Kelvo {

// Listens to a collider's trigger volume without a component of one's own:
// the collider's scene object gets one hidden UJTrigger, and each call
// replaces the callback of its field (one listener per field and scene object).
// col is the collider (any component of the object that carries it).
class KvTrigger {
 public:
  KvTrigger() = delete;

  static void OnTriggerEnter(gm::Component& col, UJTrigger::Callback trigger);
  static void OnTriggerStay(gm::Component& col, UJTrigger::Callback trigger);
  static void OnTriggerExit(gm::Component& col, UJTrigger::Callback trigger);

 private:
  static UJTrigger& forwarderOf(gm::Component& col);
};

}  // namespace Kelvo
