/*
 * Tracks a button's press and focus, picks its tint and raises onClick. Taps arrive through the
 * pointer handlers, focus presses through the callbacks focusTarget() hands out, and both end in
 * the same event.
 */
#include "platform/render/ui/UiButton.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/render/ui/UiImage.h"

namespace gm {

// A disabled behaviour hears no pointer release, so the press is dropped here.
void UiButton::onDisable() { pressed_ = false; }

void UiButton::onCloned() { pressed_ = false; }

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
  // Direct callers skip the pointer dispatch, hence the extra check for being active.
  if (interactable && isActiveAndEnabled()) onClick.invoke();
}

Color UiButton::currentTint() const {
  if (transition != ButtonTransition::ColorTint) return Color::white();
  // Order is precedence: disabled beats pressed, and pressed beats focused.
  if (!interactable) return disabledColor;
  if (pressed_) return pressedColor;
  return focused_ ? focusedColor : normalColor;
}

UiGraphic* UiButton::graphic() const {
  if (UiGraphic* target = targetGraphic.get()) return target;
  return getComponent<UiGraphic>();
}

FocusNavigator::Target UiButton::focusTarget() {
  // The callbacks hold a Ref and test it on each call, as the target may be kept longer than the
  // button.
  const Ref<UiButton> self(this);
  FocusNavigator::Target target;
  target.object = sceneObject();
  target.screenPoint = [self] {
    const RectTransform* rect = self ? self->getComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->screenRect().center() : glm::vec2(-1.0f);
  };
  target.screenSize = [self] {
    const RectTransform* rect = self ? self->getComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->screenRect().size() : glm::vec2(0.0f);
  };
  // Copies screenPoint, so that must be set first. The hit test at the centre makes a button
  // covered there by another press target unreachable.
  target.reachable = [self, point = target.screenPoint] {
    if (!self || !self->interactable || !self->isActiveAndEnabled()) return false;
    Engine& engine = self->engine();
    RenderSystem* render = engine.findSystem<RenderSystem>();
    return render != nullptr && render->uiEvents().pressTargetAt(engine, point()) == &self->sceneObject();
  };
  target.showFocus = [self](bool focused) {
    if (self) self->focused_ = focused;
  };
  target.press = [self] {
    if (self) self->click();
  };
  return target;
}

}  // namespace gm
