#include "scenes/hunt/StoreTurntable.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void StoreTurntable::onFrame() {
  if (!store) return;
  if (store->Index != shown_) {
    shown_ = store->Index;
    for (std::size_t i = 0; i < store->StoreElements.size(); ++i) {
      if (gm::SceneObject* element = store->StoreElements[i]._Element.get()) {
        element->setActive(static_cast<int>(i) == shown_);
      }
    }
  }
  transform().rotate(glm::vec3(0.0f, degreesPerSecond * gm::Time::unscaledDeltaTime(), 0.0f));
}
