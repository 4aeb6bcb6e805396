/*
 * Keeps one store element active and spins its stand, switching when the store's Index differs
 * from the one last shown.
 */
#include "scenes/hunt/StoreTurntable.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void StoreTurntable::onEnable() {
  if (store) showOnly(store->Index);
}

void StoreTurntable::onFrame() {
  if (!store) return;
  if (store->Index != shown_) showOnly(store->Index);
  transform().rotate(glm::vec3(0.0f, degreesPerSecond * gm::Time::unscaledDeltaTime(), 0.0f));
}

void StoreTurntable::showOnly(int index) {
  // Recorded first, so an index outside the list hides the elements once, not on each frame.
  shown_ = index;
  for (std::size_t i = 0; i < store->StoreElements.size(); ++i) {
    if (gm::SceneObject* element = store->StoreElements[i]._Element.get()) {
      element->setActive(static_cast<int>(i) == index);
    }
  }
}
