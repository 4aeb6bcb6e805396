#pragma once
#include "hunt/UJCollision.h"

namespace gm {
class Collider;
}

namespace Kelvo {

// Listens to a collider's contacts without a component of one's own: the
// collider's scene object gets one hidden UJCollision, and each call replaces
// the callback of its field (one listener per field and scene object).
class KvCollision {
 public:
  KvCollision() = delete;

  static void OnCollisionEnter(gm::Collider& col, UJCollision::Callback trigger);
  static void OnCollisionStay(gm::Collider& col, UJCollision::Callback trigger);
  static void OnCollisionExit(gm::Collider& col, UJCollision::Callback trigger);

 private:
  static UJCollision& forwarderOf(gm::Collider& col);
};

}  // namespace Kelvo
