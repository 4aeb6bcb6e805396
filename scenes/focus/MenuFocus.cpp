/*
 * Gathers a scene's buttons once, on the first frame, and leaves the later work to the callbacks
 * stored in each target. The start order, the skipped names, the strips and the extra buttons are
 * read only in that pass, so they must be filled in before it. Each target goes through place,
 * which adds the start rank and the scrolling group before the navigator takes it over.
 */
#include "scenes/focus/MenuFocus.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Screen.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiEventSystem.h"
#include "rampage_menus/PointerRay.h"
#include "rampage/DialogButton.h"
#include "scenes/focus/FocusRest.h"
#include "scenes/focus/FocusRing.h"

using namespace rampage;

MenuFocus& MenuFocus::addTo(gm::Scene& scene, std::vector<std::string> startOrder, std::vector<std::string> skipped) {
  gm::SceneObject& holder = scene.createObject("MenuFocus");
  // The navigator sits on the same object because onFirstFrame looks for it there and gathers
  // nothing without it.
  holder.addComponent<gm::FocusNavigator>();
  return holder.addComponent<MenuFocus>([&](MenuFocus& menu) {
    menu.startOrder = std::move(startOrder);
    menu.skipped = std::move(skipped);
  });
}

gm::FocusNavigator::Target MenuFocus::plate(const gm::Ref<gm::SceneObject>& plate, const gm::Ref<gm::Camera>& camera,
                                            std::function<void()> press) {
  gm::FocusNavigator::Target target;
  target.object = plate;
  target.screenPoint = [plate, camera] {
    if (!plate || !camera) return glm::vec2(-1.0f);
    return glm::vec2(camera->worldToScreenPoint(plate->transform().position()));
  };
  target.screenSize = [plate, camera] {
    if (!plate || !camera) return glm::vec2(0.0f);
    // An orthographic view is twice its half height tall: 720 pixels over a half height of 5 give
    // 72 pixels per unit, so a plate scaled to 2 measures 144 pixels. The abs keeps a mirrored
    // plate's size positive.
    const float pixelsPerUnit = static_cast<float>(gm::Screen::height()) / (2.0f * camera->visibleHalfHeight());
    return glm::abs(glm::vec2(plate->transform().lossyScale())) * pixelsPerUnit;
  };
  target.reachable = [plate, camera, point = target.screenPoint] {
    if (!camera || gm::UiEventSystem::coversPoint(point())) return false;  // under an advert's panel
    // The plate counts as reachable only when it is the ray's hit itself, so another collider in
    // front of its centre takes it out of the running.
    const auto hit = PointerRay::cast(camera->screenPointToRay(point()));
    return hit && hit->sceneObject() == plate.get();
  };
  target.press = std::move(press);
  return target;
}

// Every button exists by now: the scene built them all, shown or hidden.
void MenuFocus::onFirstFrame() {
  auto* focus = getComponent<gm::FocusNavigator>();
  if (focus == nullptr) return;
  for (const auto& object : engine().objects()) {
    if (object->isDestroyed() || isSkipped(object->name())) continue;
    // The kinds are tried in this order and the first match wins, so an object carrying two of
    // them is still added once.
    if (auto* sprite = object->getComponent<DialogButton>()) {
      place(FocusRing::aroundSprite(sprite->focusTarget()), *focus);
    } else if (auto* ui = object->getComponent<gm::UiButton>()) {
      place(FocusRing::aroundUi(ui->focusTarget()), *focus);
    } else if (auto* rest = object->getComponent<FocusRest>()) {
      place(rest->focusTarget(), *focus);  // its hint shows, no ring
    }
  }
  // Extras bypass the skipped names. They are moved out, and the emptied list is cleared.
  for (auto& extra : extras_) place(FocusRing::aroundSprite(std::move(extra)), *focus);
  extras_.clear();
}

void MenuFocus::place(gm::FocusNavigator::Target target, gm::FocusNavigator& focus) const {
  if (!target.object) return;
  // The lower rank wins: a FocusRest at -1 stays ahead of a name found at index 0.
  target.startRank = std::min(target.startRank, rankOf(target.object->name()));
  // The loop runs on after a match, so where strips nest, the last one listed sets the group and
  // the reveal.
  for (const Strip& strip : strips) {
    if (!strip.strip || !target.object->transform().isChildOf(strip.strip->transform())) continue;
    target.group = strip.strip;
    target.reveal = [reveal = strip.reveal, object = target.object] {
      if (reveal && object) reveal(*object);
    };
  }
  focus.add(std::move(target));
}

int MenuFocus::rankOf(const std::string& name) const {
  // The rank is the name's index in startOrder, so the third name gets 2; for a repeated name the
  // first place counts.
  const auto found = std::find(startOrder.begin(), startOrder.end(), name);
  return found == startOrder.end() ? gm::FocusNavigator::kNoRank : static_cast<int>(found - startOrder.begin());
}

bool MenuFocus::isSkipped(const std::string& name) const {
  return std::find(skipped.begin(), skipped.end(), name) != skipped.end();
}
