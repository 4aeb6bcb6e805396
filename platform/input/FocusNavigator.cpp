#include "platform/input/FocusNavigator.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/Screen.h"

namespace gm {
namespace {
constexpr float kStickPush = 0.5f;  // how far the stick must go to step the focus once
constexpr float kRowSlack = 12.0f;  // pixels: points this close in height read as one row
constexpr float kConeSlope = 2.0f;  // steps aside per step ahead inside the cone: about 63 degrees

bool onScreen(glm::vec2 p) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(Screen::width()) &&
         p.y < static_cast<float>(Screen::height());
}

// Top to bottom, then left to right.
bool readsBefore(glm::vec2 a, glm::vec2 b) {
  if (std::abs(a.y - b.y) > kRowSlack) return a.y > b.y;
  return a.x < b.x;
}
}  // namespace

void FocusNavigator::add(Target target) {
  targets_.push_back(std::move(target));
  wasReachable_.push_back(0);
}

const FocusNavigator::Target* FocusNavigator::focusedTarget() const {
  return focused_ >= 0 ? &targets_[static_cast<std::size_t>(focused_)] : nullptr;
}

void FocusNavigator::onFrame() {
  InputState& input = engine().input();
  if (pointerUsed()) {
    input.setKeyNavigation(false);  // a finger or the mouse took over: no focus in the way
    focus(-1);
  }
  const glm::vec2 direction = steering();
  const int tab = tabbing();
  const bool submit = Input::getButtonDown("Submit");
  if (focused_ < 0) {
    if (direction == glm::vec2(0.0f) && tab == 0 && !submit && !input.keyNavigation()) return;
    // The first steer or Submit only shows where the focus is.
    showAtStart();
    if (focused_ >= 0) input.setKeyNavigation(true);
    return;
  }
  followChangedButtons();
  if (focused_ >= 0 && direction != glm::vec2(0.0f)) moveFocus(direction);
  if (focused_ >= 0 && tab != 0) tabFocus(tab);
  if (focused_ >= 0 && submit) {
    const Target& target = targets_[static_cast<std::size_t>(focused_)];
    if (target.press) target.press();  // may load a scene: nothing is read after it
  }
}

void FocusNavigator::onDisable() { focus(-1); }

// One step per key press, or per push of the stick past half way.
glm::vec2 FocusNavigator::steering() {
  glm::vec2 d(0.0f);
  if (Input::getKeyDown(Key::Up) || Input::getKeyDown(Key::DpadUp) || Input::getKeyDown(Key::W)) d.y += 1.0f;
  if (Input::getKeyDown(Key::Down) || Input::getKeyDown(Key::DpadDown) || Input::getKeyDown(Key::S)) d.y -= 1.0f;
  if (Input::getKeyDown(Key::Right) || Input::getKeyDown(Key::DpadRight) || Input::getKeyDown(Key::D)) d.x += 1.0f;
  if (Input::getKeyDown(Key::Left) || Input::getKeyDown(Key::DpadLeft) || Input::getKeyDown(Key::A)) d.x -= 1.0f;
  const glm::vec2 stick = Input::gamepadStick();
  const bool pushed = glm::length(stick) >= kStickPush, wasPushed = glm::length(lastStick_) >= kStickPush;
  lastStick_ = stick;
  if (pushed && !wasPushed) {
    d += std::abs(stick.x) > std::abs(stick.y) ? glm::vec2(std::copysign(1.0f, stick.x), 0.0f)
                                               : glm::vec2(0.0f, std::copysign(1.0f, stick.y));
  }
  return d;
}

int FocusNavigator::tabbing() const {
  if (!Input::getKeyDown(Key::Tab)) return 0;
  return Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift) ? -1 : 1;
}

bool FocusNavigator::pointerUsed() const {
  if (Input::getMouseButtonDown(0)) return true;
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) return true;
  }
  return false;
}

bool FocusNavigator::reachable(int index) const {
  const Target& t = targets_[static_cast<std::size_t>(index)];
  if (!t.object || !t.object->activeInHierarchy() || !t.screenPoint) return false;
  if (onScreen(t.screenPoint())) return !t.reachable || t.reachable();
  if (!t.group) return false;
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (i != index && targets_[static_cast<std::size_t>(i)].group == t.group && reachableOnScreen(i)) return true;
  }
  return false;
}

bool FocusNavigator::reachableOnScreen(int index) const {
  const Target& t = targets_[static_cast<std::size_t>(index)];
  if (!t.object || !t.object->activeInHierarchy() || !t.screenPoint || !onScreen(t.screenPoint())) return false;
  return !t.reachable || t.reachable();
}

// A dialog that opens takes the focus to its ranked button; a button that
// goes away hands it back to the best start.
void FocusNavigator::followChangedButtons() {
  int appeared = -1;
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    const Target& t = targets_[static_cast<std::size_t>(i)];
    if (t.startRank == kNoRank) continue;
    const bool now = reachable(i);
    if (now && !wasReachable_[static_cast<std::size_t>(i)] &&
        (appeared < 0 || t.startRank < targets_[static_cast<std::size_t>(appeared)].startRank)) {
      appeared = i;
    }
    wasReachable_[static_cast<std::size_t>(i)] = now;
  }
  if (appeared >= 0) {
    focus(appeared);
  } else if (!reachable(focused_)) {
    focus(bestStart());
  }
}

void FocusNavigator::showAtStart() {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    wasReachable_[i] = targets_[i].startRank != kNoRank && reachable(static_cast<int>(i));
  }
  focus(bestStart());
}

// The lowest rank wins; among equals the first in reading order.
int FocusNavigator::bestStart() const {
  int best = -1;
  glm::vec2 bestPoint(0.0f);
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (!reachable(i)) continue;
    const Target& t = targets_[static_cast<std::size_t>(i)];
    const glm::vec2 p = t.screenPoint();
    const int bestRank = best < 0 ? kNoRank : targets_[static_cast<std::size_t>(best)].startRank;
    if (best < 0 || t.startRank < bestRank || (t.startRank == bestRank && readsBefore(p, bestPoint))) {
      best = i;
      bestPoint = p;
    }
  }
  return best;
}

void FocusNavigator::moveFocus(glm::vec2 direction) {
  const glm::vec2 from = targets_[static_cast<std::size_t>(focused_)].screenPoint();
  const glm::vec2 ahead = glm::normalize(direction);
  const glm::vec2 across(-ahead.y, ahead.x);
  const float fromWidth = std::abs(glm::dot(sizeOf(focused_), across));
  // Buttons in line with this one come first (the one beside it, the row
  // below it), then those within a cone round the way, then any ahead; the
  // nearest of a kind wins, a step aside counting as much as one ahead.
  constexpr int kInLine = 0, kInCone = 1, kAhead = 2;
  int best[3] = {-1, -1, -1};
  float bestCost[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (i == focused_ || !reachable(i)) continue;
    const glm::vec2 delta = targets_[static_cast<std::size_t>(i)].screenPoint() - from;
    const float along = glm::dot(delta, ahead);
    if (along <= 0.0f) continue;
    const float aside = std::abs(glm::dot(delta, across));
    const float width = std::abs(glm::dot(sizeOf(i), across));
    const int kind = aside < (fromWidth + width) * 0.5f ? kInLine : (aside <= kConeSlope * along ? kInCone : kAhead);
    const float cost = along + aside;
    if (best[kind] < 0 || cost < bestCost[kind]) best[kind] = i, bestCost[kind] = cost;
  }
  for (const int choice : best) {
    if (choice >= 0) return focus(choice);
  }
}

glm::vec2 FocusNavigator::sizeOf(int index) const {
  const Target& t = targets_[static_cast<std::size_t>(index)];
  return t.screenSize ? t.screenSize() : glm::vec2(0.0f);
}

// The next (or previous) reachable button in reading order, round the end.
void FocusNavigator::tabFocus(int step) {
  const glm::vec2 from = targets_[static_cast<std::size_t>(focused_)].screenPoint();
  int next = -1, wrap = -1;
  glm::vec2 nextPoint(0.0f), wrapPoint(0.0f);
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (i == focused_ || !reachable(i)) continue;
    const glm::vec2 p = targets_[static_cast<std::size_t>(i)].screenPoint();
    const bool after = step > 0 ? readsBefore(from, p) : readsBefore(p, from);
    // Forward: the earliest after the focus, else the earliest of all; backward mirrored.
    const auto earlier = [step](glm::vec2 a, glm::vec2 b) { return step > 0 ? readsBefore(a, b) : readsBefore(b, a); };
    if (after && (next < 0 || earlier(p, nextPoint))) next = i, nextPoint = p;
    if (wrap < 0 || earlier(p, wrapPoint)) wrap = i, wrapPoint = p;
  }
  if (next >= 0 || wrap >= 0) focus(next >= 0 ? next : wrap);
}

void FocusNavigator::focus(int index) {
  if (index == focused_) return;
  if (focused_ >= 0) {
    const Target& old = targets_[static_cast<std::size_t>(focused_)];
    if (old.showFocus && old.object) old.showFocus(false);
  }
  focused_ = index;
  if (focused_ >= 0) {
    const Target& now = targets_[static_cast<std::size_t>(focused_)];
    if (now.reveal) now.reveal();
    if (now.showFocus) now.showFocus(true);
  }
}

}  // namespace gm
