/*
 * Stores callbacks in a UJTrigger component on the collider's scene object, which forwarderOf
 * finds or adds first. Colliders on the same object therefore share one set of callbacks.
 */
#include "hunt/KvTrigger.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Kelvo {

UJTrigger& KvTrigger::forwarderOf(gm::Collider& col) {
  gm::SceneObject& object = col.sceneObject();
  UJTrigger* forwarder = object.getComponent<UJTrigger>();
  // Added on the first registration; later ones reuse it and leave the other callbacks in place.
  if (forwarder == nullptr) forwarder = &object.addComponent<UJTrigger>();
  forwarder->hideFlags = HideFlags::HideInInspector;
  return *forwarder;
}

void KvTrigger::OnTriggerEnter(gm::Collider& col, UJTrigger::Callback trigger) {
  forwarderOf(col).enter = std::move(trigger);
}

void KvTrigger::OnTriggerStay(gm::Collider& col, UJTrigger::Callback trigger) {
  forwarderOf(col).stay = std::move(trigger);
}

void KvTrigger::OnTriggerExit(gm::Collider& col, UJTrigger::Callback trigger) {
  forwarderOf(col).exit = std::move(trigger);
}

}  // namespace Kelvo
