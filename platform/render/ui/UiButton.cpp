#include "platform/render/ui/UiButton.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/render/ui/UiImage.h"

namespace gm {

void UiButton::onDisable() { pressed_ = false; }

void UiButton::onCloned(const CloneMap& map) {
  pressed_ = false;
  targetGraphic = map.remap(targetGraphic);
}

void UiButton::onPointerDown(const PointerEvent& event) {
  (void)event;
  if (interactable) pressed_ = true;
}

void UiButton::onPointerUp(const PointerEvent& event) {
  (void)event;
  pressed_ = false;
}

void UiButton::onPointerClick(const PointerEvent& event) {
  (void)event;
  if (interactable) onClick.invoke();
}

void UiButton::click() {
  if (interactable && isActiveAndEnabled()) onClick.invoke();
}

Color UiButton::currentTint() const {
  if (transition != ButtonTransition::ColorTint) return Color::white();
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

UiGraphic* UiButton::graphic() const {
  if (UiGraphic* target = targetGraphic.get()) return target;
  return getComponent<UiGraphic>();
}

}  // namespace gm
