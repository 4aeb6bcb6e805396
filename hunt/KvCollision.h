#pragma once
#include "hunt/UJCollision.h"

namespace gm {
class Component;
}

namespace Kelvo {

// Listens to a collider's contacts without a component of one's own: the
// collider's scene object gets one hidden UJCollision, and each call replaces
// the callback of its field (one listener per field and scene object).
// col is the collider (any component of the object that carries it).
class KvCollision {
 public:
  KvCollision() = delete;

  static void OnCollisionEnter(gm::Component& col, UJCollision::Callback trigger);
  static void OnCollisionStay(gm::Component& col, UJCollision::Callback trigger);
  static void OnCollisionExit(gm::Component& col, UJCollision::Callback trigger);

 private:
  static UJCollision& forwarderOf(gm::Component& col);
};

}  // namespace Kelvo
