/*
 * Turns touches or the mouse into taps on a sprite by casting rays from the HUD camera, and keeps
 * the sprite's layout spread to the screen's shape. onFrame feeds handlePhase, which remembers a
 * press in selected and raises the click event if the release hits the button too. The first frame
 * records the scene's layout in fitReference_ before scaling it; a later size change restores that
 * record and fits again, so factors do not pile up. The fitted scale, kept in px and py, is the
 * base of the press, rest and focus looks.
 */
#include "rampage/DialogButton.h"

#include "rampage/HudUiScale.h"

#include <algorithm>

#include "platform/animation/TweenFacility.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/ui/UiEventSystem.h"
#include "platform/services/Screen.h"
#include "platform/services/Application.h"
#include "platform/physics/Physics.h"

namespace rampage {

namespace {

constexpr float kHitTestLength = 100.0f;  // world units from the hit-test camera
constexpr float kPressTweenSeconds = 0.4f;

enum Phase { kBegan, kMoved, kEnded, kOther };

Phase phaseOf(gm::TouchPhase phase) {
  switch (phase) {
    case gm::TouchPhase::Began:
      return kBegan;
    case gm::TouchPhase::Moved:
      return kMoved;
    case gm::TouchPhase::Ended:
      return kEnded;
    default:
      return kOther;
  }
}

}  // namespace

// Written out so that the listeners and screenListener_ stay behind; the copy registers its own
// screen listener in onEnable. A new field must be added here too, or copies get its default.
DialogButton::DialogButton(const DialogButton& other)
    : gm::Behaviour(other),
      texture1(other.texture1),
      texture2(other.texture2),
      isTouchDown(other.isTouchDown),
      hasTexture(other.hasTexture),
      isActive(other.isActive),
      disabled(other.disabled),
      render(other.render),
      cam(other.cam),
      selected(other.selected),
      px(other.px),
      py(other.py),
      offsetX(other.offsetX),
      offsetY(other.offsetY),
      MultiresPosition(other.MultiresPosition),
      MultiresScale(other.MultiresScale),
      DefaultScreenHeight(other.DefaultScreenHeight),
      DefaultScreenWidth(other.DefaultScreenWidth),
      maintainAspectRation(other.maintainAspectRation),
      maxScaleSpread(other.maxScaleSpread),
      swapsWithHand(other.swapsWithHand),
      fitReference_(other.fitReference_) {}

void DialogButton::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { refitToScreen(); });
  // A size change while disabled reaches no listener, so a stale fit is redone here. Before the
  // first frame refitToScreen returns at once.
  if (fitReference_.stale()) refitToScreen();
}

void DialogButton::onFirstFrame() {
  if (!cam) {
    if (gm::SceneObject* hud = engine().findWithTag("HUDCamera")) cam = hud->getComponent<gm::Camera>();
  }
  // Must precede fitToScreen, which overwrites the transform this record is taken from.
  fitReference_.take(transform());
  fitReference_.restore(transform(), swapsWithHand);
  fitToScreen();
  render = getComponent<gm::SpriteRenderer>();
}

void DialogButton::onFrame() {
  if (!isActive) return;
  if (gm::Application::isPhone()) {
    for (int i = 0; i < gm::Input::touchCount(); ++i) {
      const gm::Touch touch = gm::Input::getTouch(i);
      handlePhase(phaseOf(touch.phase), touch.position);
    }
    return;
  }
  const glm::vec2 mouse = gm::Input::mousePosition();
  // Tested in this order so that a press and release reported in one frame still make a click: the
  // press sets selected before the release looks for it.
  if (gm::Input::getMouseButtonDown(0)) handlePhase(kBegan, mouse);
  if (gm::Input::getMouseButton(0)) handlePhase(kMoved, mouse);
  if (gm::Input::getMouseButtonUp(0)) handlePhase(kEnded, mouse);
}

void DialogButton::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void DialogButton::Normal() {
  if (hasTexture && render) render->sprite = texture1;
}

void DialogButton::Selected() {
  if (hasTexture && render) render->sprite = texture2;
}

// Multiplies the current transform, so a second run without restoring the reference would scale it
// twice. With maintainAspectRation y gets the same spread as x and the sprite keeps its
// proportions; without it only the width follows the screen. Of the position, only x is spread.
void DialogButton::makeMultiresolution(bool scale, bool position) {
  gm::Transform& t = transform();
  if (scale) {
    glm::vec3 s = t.localScale();
    s.x = spreadScaleToScreen(s.x);
    if (maintainAspectRation) s.y = spreadScaleToScreen(s.y);
    const float player = hudUiScaleFor(t);
    t.setLocalScale(glm::vec3(s.x * player, s.y * player, s.z));
  }
  if (position) {
    glm::vec3 p = t.localPosition();
    p.x = spreadToScreen(p.x);
    t.setLocalPosition(p);
  }
}

gm::FocusNavigator::Target DialogButton::focusTarget() {
  // The lambdas hold a Ref and test it on each call, so a target kept longer than the button does
  // nothing.
  gm::Ref<DialogButton> self(this);
  gm::FocusNavigator::Target target;
  target.object = sceneObject();
  target.screenPoint = [self] {
    if (!self || !self->cam) return glm::vec2(0.0f);
    return glm::vec2(self->cam->worldToScreenPoint(self->transform().position()));
  };
  target.screenSize = [self] {
    if (!self || !self->cam || !self->cam->orthographic) return glm::vec2(0.0f);
    // Takes the button as one unit across at scale 1. With a half height of 5 on a screen 720
    // pixels high, a unit is 720 / 10 = 72 pixels, so a scale of 2 gives 144.
    const float pixelsPerUnit = static_cast<float>(gm::Screen::height()) / (2.0f * self->cam->visibleHalfHeight());
    return glm::abs(glm::vec2(self->transform().lossyScale())) * pixelsPerUnit;
  };
  target.reachable = [self, point = target.screenPoint] {
    return self && self->isActive && self->isActiveAndEnabled() && !gm::UiEventSystem::coversPoint(point()) &&
           self->hitTestIs(self->sceneObject(), point());
  };
  target.showFocus = [self](bool focused) {
    if (!self || self->disabled) return;
    if (focused) {
      self->Selected();
      self->transform().setLocalScale(glm::vec3(self->px * 1.1f, self->py * 1.1f, self->transform().localScale().z));
    } else {
      self->transform().setLocalScale(glm::vec3(self->px, self->py, self->transform().localScale().z));
      self->Normal();
    }
  };
  // Like a tap, this ignores disabled, which only silences the feedback.
  target.press = [self] {
    if (self && self->isActive && self->isActiveAndEnabled() && !self->TouchDown_Click_Event.empty()) {
      self->TouchDown_Click_Event.invoke(self->sceneObject());
    }
  };
  return target;
}

bool DialogButton::reachableAtCentre() const {
  if (!cam) return false;
  return hitTestIs(sceneObject(), glm::vec2(cam->worldToScreenPoint(transform().position())));
}

void DialogButton::handlePhase(int phase, glm::vec2 point) {
  if (phase == kBegan) {
    if (!hitTestIs(sceneObject(), point)) return;
    selected = sceneObject();
    isTouchDown = true;
    if (!disabled) showPressedLook();
  } else if (phase == kMoved) {
    // Sliding off the button keeps the pressed look until the release, which then raises no click.
    if (selected && !disabled && hitTestIs(*selected, point)) showPressedLook();
  } else if (phase == kEnded) {
    if (!selected) return;
    if (isTouchDown) {
      isTouchDown = false;
      if (!disabled) showRestLook();
    }
    // The hit test reads *selected, so it must run before selected is cleared.
    const bool click = hitTestIs(*selected, point);
    selected = nullptr;
    // Listeners may load a scene or hide this button: nothing of the button is read after them.
    if (click && !TouchDown_Click_Event.empty()) TouchDown_Click_Event.invoke(sceneObject());
  }
}

// Only the nearest collider counts, so one in front of the button takes the hit from it. Without a
// camera nothing is hit.
bool DialogButton::hitTestIs(const gm::SceneObject& object, glm::vec2 point) const {
  if (!cam) return false;
  const auto nearest = gm::Physics::raycast(cam->screenPointToRay(point), kHitTestLength);
  return nearest && nearest->sceneObject() == &object;
}

// Multiplied and divided in turn, left to right, so a layout gives the same
// values on every screen as it always has.
float DialogButton::spreadToScreen(float value) const {
  // A camera keeping a least width shows a narrower screen as one of that shape.
  if (cam && cam->leastAspect * static_cast<float>(gm::Screen::height()) > static_cast<float>(gm::Screen::width())) {
    // With the default 800 by 480, a value of 1 becomes 0.6 times the aspect. At leastAspect 1.5 a
    // 1000 by 1000 screen counts as 1.5 and gives 0.9, not 0.6.
    return value * static_cast<float>(DefaultScreenHeight) / static_cast<float>(DefaultScreenWidth) * cam->leastAspect;
  }
  return value * static_cast<float>(DefaultScreenHeight) / static_cast<float>(DefaultScreenWidth) *
         static_cast<float>(gm::Screen::width()) / static_cast<float>(gm::Screen::height());
}

float DialogButton::spreadScaleToScreen(float value) const {
  const float spread = spreadToScreen(value);
  // On 2400 by 1080 a scale of 2 spreads to about 2.67; a maxScaleSpread of 1.2 holds it at 2.4.
  return maxScaleSpread > 0.0f ? std::min(spread, value * maxScaleSpread) : spread;
}

void DialogButton::fitToScreen() {
  if (MultiresScale || MultiresPosition) makeMultiresolution(MultiresScale, MultiresPosition);
  // Read after the spread, so the looks return to the fitted size and not to the scene's.
  px = transform().localScale().x;
  py = transform().localScale().y;
  fitReference_.markFitted();
}

void DialogButton::refitToScreen() {
  if (!fitReference_.taken()) return;                            // the first frame fits it
  gm::TweenFacility::stop(sceneObject(), gm::TweenKind::Scale);  // a press shrink would end at the old size
  fitReference_.restore(transform(), swapsWithHand);
  fitToScreen();
}

void DialogButton::showPressedLook() {
  Selected();
  // The offsets are subtracted, not multiplied: a rest scale of 2 with offset 0.5 shrinks to 1.5.
  // Starting from px and py keeps repeated presses from shrinking it further.
  scaleTo(px - offsetX, py - offsetY);
}

void DialogButton::showRestLook() {
  scaleTo(px, py);
  Normal();
}

void DialogButton::scaleTo(float x, float y) {
  gm::TweenSettings settings;
  settings.time = kPressTweenSeconds;
  settings.easeType = gm::EaseType::EaseOutElastic;
  gm::TweenFacility::scaleTo(sceneObject(), gm::TweenVector(x, y), settings);
}

}  // namespace rampage
