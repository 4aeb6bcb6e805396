/*
 * Describes a resting place to the navigator as a target made of callbacks, which look up the rest
 * afresh at each call, so position and reachability follow the panel as it is now.
 */
#include "scenes/focus/FocusRest.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiGraphic.h"

void FocusRest::onDisable() {
  // The hint is a separate object, so it is put away here as well, whatever focus state it was
  // last given.
  if (hint) hint->setActive(false);
}

gm::FocusNavigator::Target FocusRest::focusTarget() {
  const gm::Ref<FocusRest> self(this);
  gm::FocusNavigator::Target target;
  target.object = sceneObject();
  target.screenPoint = [self] {
    const auto* rect = self ? self->getComponent<gm::RectTransform>() : nullptr;
    // Without a rect the point is (-1, -1), which lies off the screen.
    return rect != nullptr ? rect->screenRect().center() : glm::vec2(-1.0f);
  };
  target.reachable = [self, point = target.screenPoint] {
    if (!self || !self->isActiveAndEnabled()) return false;
    gm::Engine& engine = self->engine();
    gm::RenderSystem* render = engine.findSystem<gm::RenderSystem>();
    const gm::UiGraphic* top = render != nullptr ? render->uiEvents().topTargetAt(engine, point()) : nullptr;
    // The tap must land on the parent panel or something inside it, so a rest without a parent is
    // never reachable.
    const gm::Transform* panel = self->transform().parent();
    // What a tap there would meet is the rest's own panel, not an advert over it.
    return top != nullptr && panel != nullptr && (&top->transform() == panel || top->transform().isChildOf(*panel));
  };
  target.showFocus = [self](bool focused) {
    if (self && self->hint) self->hint->setActive(focused);
  };
  target.press = [] {};
  target.startRank = kRank;
  return target;
}
