/*
 * Shows obj while the pointer is down and hides it otherwise; with obj unset, onEnable adopts the
 * first child, if there is one.
 */
#include "rampage/ButtonPress.h"

namespace rampage {

void ButtonPress::onEnable() {
  if (!obj && transform().childCount() > 0) obj = transform().child(0)->sceneObject();
  if (obj) obj->setActive(false);
}

void ButtonPress::onPointerDown(const gm::PointerEvent& event) {
  (void)event;
  if (obj) obj->setActive(true);
}

void ButtonPress::onPointerUp(const gm::PointerEvent& event) {
  (void)event;
  if (obj) obj->setActive(false);
}

}  // namespace rampage
