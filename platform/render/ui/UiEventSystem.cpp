/*
 * Turns a frame's back key, touches and mouse button into calls on PointerHandlers. process
 * answers the back key first, then runs pointers through pointerDown, pointerMove and pointerUp,
 * which share presses_, the open presses by pointer id. The object found at press time receives
 * the drags and the release wherever the pointer goes; only the click depends on a second hit
 * test. Hit tests read the draw order backwards, so what is drawn last answers first.
 */
#include "platform/render/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/PointerHandler.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiDrawOrder.h"
#include "platform/render/ui/UiGraphic.h"
#include "platform/services/Application.h"

namespace gm {
namespace {
// Enabled pointer handlers of an object, in component order.
std::vector<PointerHandler*> handlersOf(const SceneObject& object) {
  // Gathered before any handler is called, so a handler that adds a component to its object does
  // not disturb the loop in send.
  std::vector<PointerHandler*> out;
  for (const auto& component : object.components()) {
    if (component->isDestroyed()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    // A handler that is not a Behaviour has no enabled state to ask and counts as enabled.
    if (handler != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled())) out.push_back(handler);
  }
  return out;
}

// The same test as in handlersOf, without building a list. The two must stay alike, or an object
// could be chosen as target and then have no handler to call.
bool handlesPointers(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (component->isDestroyed() || dynamic_cast<PointerHandler*>(component.get()) == nullptr) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour == nullptr || behaviour->isActiveAndEnabled()) return true;
  }
  return false;
}

// The pointer's target: the nearest object at or above the hit that handles pointers.
SceneObject* handlerObjectAbove(UiGraphic* hit) {
  if (hit == nullptr) return nullptr;
  // The climb starts at the hit itself: a label without a handler inside a button leads to the
  // button.
  for (Transform* t = &hit->transform(); t != nullptr; t = t->parent()) {
    if (handlesPointers(t->sceneObject())) return &t->sceneObject();
  }
  return nullptr;
}

void claimFromGame(InputState& input, int pointerId) {
  if (pointerId == PointerEvent::kMousePointer) {
    input.claimMouse();
  } else {
    input.claimTouch(pointerId);
  }
}

// The target is null when the press found no handler, and it may be deactivated while the press
// lasts; either way the event is dropped.
template <class Call>
void send(const Ref<SceneObject>& target, Call call) {
  SceneObject* object = target.get();
  if (object == nullptr || !object->activeInHierarchy()) return;
  for (PointerHandler* handler : handlersOf(*object)) call(*handler);
}
}  // namespace

std::vector<UiGraphic*> UiEventSystem::raycastAll(Engine& engine, glm::vec2 point) const {
  std::vector<UiGraphic*> hits;
  RenderSystem* render = engine.findSystem<RenderSystem>();
  if (render == nullptr) return hits;
  UiDrawOrder order;  // only when a pointer goes down or up
  for (const UiDrawOrder::Entry& entry : order.collect(render->canvases())) {
    if (entry.graphic->raycastTarget && entry.graphic->raycastRect().contains(point)) hits.push_back(entry.graphic);
  }
  // Collected bottom to top, so the reversal is what makes hits.front() the topmost element for
  // pointerDown and pointerUp.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

// Climbs from the topmost target only: a button covered by a separate panel without handlers is
// not found.
SceneObject* UiEventSystem::pressTargetAt(Engine& engine, glm::vec2 point) const {
  return handlerObjectAbove(topTargetAt(engine, point));
}

bool UiEventSystem::coversPoint(glm::vec2 point) {
  Engine& engine = Engine::current();
  RenderSystem* render = engine.findSystem<RenderSystem>();
  return render != nullptr && render->uiEvents().topTargetAt(engine, point) != nullptr;
}

// Gives the graphic raycastAll would put first, but stops at the first match and builds no list.
// Each call refills probeOrder_, which ends the validity of entries collected before.
UiGraphic* UiEventSystem::topTargetAt(Engine& engine, glm::vec2 point) const {
  RenderSystem* render = engine.findSystem<RenderSystem>();
  if (render == nullptr) return nullptr;
  const auto& entries = probeOrder_.collect(render->canvases());
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->graphic->raycastTarget && it->graphic->raycastRect().contains(point)) return it->graphic;
  }
  return nullptr;
}

void UiEventSystem::answerBackKey(Engine& engine) {
  InputState& input = engine.input();
  RenderSystem* render = engine.findSystem<RenderSystem>();
  if (render == nullptr || !input.unclaimedButtonDown("Back")) return;
  const auto& entries = probeOrder_.collect(render->canvases());
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // The button must sit on the same object as a drawn graphic to be found here.
    auto* button = it->graphic->sceneObject().getComponent<UiButton>();
    if (button == nullptr || !button->pressedByBackKey || !button->interactable || !button->isActiveAndEnabled()) {
      continue;
    }
    // Claims whichever of these keys are down, before the click, so code run by the click already
    // finds them claimed. When no button answers, nothing is claimed.
    for (const Key key : {Key::Escape, Key::GamepadB, Key::GamepadBack, Key::GamepadStart}) {
      if (input.key(key) || input.keyDown(key)) input.claimKey(key);
    }
    // The click may run code that probes the UI and refills probeOrder_, so the walk must end
    // here.
    button->click();
    return;
  }
}

void UiEventSystem::process(Engine& engine) {
  answerBackKey(engine);
  const InputState& input = engine.input();
  PointerInput mode = input_;
  if (mode == PointerInput::FollowPlatform) mode = Application::isPhone() ? PointerInput::Touches : PointerInput::Mouse;
  // Each block is skipped only in the other's mode, so Both runs the two, touches first.
  if (mode != PointerInput::Mouse) {
    for (const Touch& touch : input.touches()) {
      switch (touch.phase) {
        case TouchPhase::Began:
          pointerDown(engine, touch.fingerId, touch.position);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          pointerMove(touch.fingerId, touch.position, touch.deltaPosition);
          break;
        case TouchPhase::Ended:
          // A tap shorter than a frame arrives as an end without a beginning.
          if (presses_.count(touch.fingerId) == 0) pointerDown(engine, touch.fingerId, touch.position);
          pointerUp(engine, touch.fingerId, touch.position);
          break;
        case TouchPhase::Canceled:
          // Forgets the press without sending a release or a click.
          presses_.erase(touch.fingerId);
          break;
      }
    }
  }
  if (mode != PointerInput::Touches) {
    const int id = PointerEvent::kMousePointer;
    const glm::vec2 position = input.mousePosition();
    // Down, held, up: in this order a press and release within one frame still give a complete
    // click.
    if (input.mouseButtonDown(0)) pointerDown(engine, id, position);
    if (input.mouseButton(0)) {
      pointerMove(id, position, position - lastMouse_);
    }
    if (input.mouseButtonUp(0)) pointerUp(engine, id, position);
    // Kept up to date with no button held too, so a drag's delta spans one frame: x 100 last frame
    // and 104 now give 4.
    lastMouse_ = position;
  }
}

void UiEventSystem::pointerDown(Engine& engine, int id, glm::vec2 position) {
  const std::vector<UiGraphic*> hits = raycastAll(engine, position);
  Press press;
  press.event.pointerId = id;
  press.event.position = press.event.pressPosition = position;
  press.event.pressObject = handlerObjectAbove(hits.empty() ? nullptr : hits.front());
  presses_[id] = press;
  // Whatever the UI draws at the point takes the press, handler or not: game
  // code must not see it reach the sprites and the world drawn under it.
  if (!hits.empty()) claimFromGame(engine.input(), id);
  send(press.event.pressObject, [&](PointerHandler& h) { h.onPointerDown(press.event); });
}

void UiEventSystem::pointerMove(int id, glm::vec2 position, glm::vec2 delta) {
  const auto it = presses_.find(id);
  if (it == presses_.end()) return;
  PointerEvent& event = it->second.event;
  event.position = position;
  event.delta = delta;
  if (delta == glm::vec2(0.0f)) return;
  // A handler may run code that ends this press and erases the map entry; the copy outlives it.
  const PointerEvent copy = event;
  send(copy.pressObject, [&](PointerHandler& h) { h.onDrag(copy); });
}

void UiEventSystem::pointerUp(Engine& engine, int id, glm::vec2 position) {
  const auto it = presses_.find(id);
  if (it == presses_.end()) return;
  PointerEvent event = it->second.event;
  // Erased before any handler runs, so the release is handled once, from the local copy.
  presses_.erase(it);
  event.position = position;
  event.delta = glm::vec2(0.0f);
  send(event.pressObject, [&](PointerHandler& h) { h.onPointerUp(event); });
  const std::vector<UiGraphic*> hits = raycastAll(engine, position);
  SceneObject* releasedOn = handlerObjectAbove(hits.empty() ? nullptr : hits.front());
  // Compares handler objects, not graphics: pressing a button's label and releasing on its
  // background is still a click. The hit test follows onPointerUp, so changes made there count.
  if (releasedOn != nullptr && releasedOn == event.pressObject.get()) {
    send(event.pressObject, [&](PointerHandler& h) { h.onPointerClick(event); });
  }
}

}  // namespace gm
