/*
 * Stores callbacks in a UJCollision component on the collider's scene object, which forwarderOf
 * finds or adds first. Since the component belongs to the object, two colliders on one object
 * share its callbacks.
 */
#include "hunt/KvCollision.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Kelvo {

UJCollision& KvCollision::forwarderOf(gm::Collider& col) {
  gm::SceneObject& object = col.sceneObject();
  UJCollision* forwarder = object.getComponent<UJCollision>();
  // An existing forwarder is reused, so setting one callback keeps the other two.
  if (forwarder == nullptr) forwarder = &object.addComponent<UJCollision>();
  forwarder->hideFlags = HideFlags::HideInInspector;
  return *forwarder;
}

void KvCollision::OnCollisionEnter(gm::Collider& col, UJCollision::Callback trigger) {
  forwarderOf(col).enter = std::move(trigger);
}

void KvCollision::OnCollisionStay(gm::Collider& col, UJCollision::Callback trigger) {
  forwarderOf(col).stay = std::move(trigger);
}

void KvCollision::OnCollisionExit(gm::Collider& col, UJCollision::Callback trigger) {
  forwarderOf(col).exit = std::move(trigger);
}

}  // namespace Kelvo
