#include "platform/input/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "platform/input/Input.h"

namespace gm {
namespace {
constexpr float kStickPush = 0.5f;  // how far the stick must go to step the focus once
}  // namespace

void FocusNavigator::onFrame() {
  const glm::vec2 direction = steering();
  if (direction != glm::vec2(0.0f)) moveFocus(direction);
  if (focused_ >= 0 && !usable(focused_)) focus(-1);
  if (focused_ >= 0 && Input::getButtonDown("Submit")) {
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

bool FocusNavigator::usable(int index) const {
  const Target& t = targets_[static_cast<std::size_t>(index)];
  return t.object && t.object->activeInHierarchy() && t.screenPoint;
}

void FocusNavigator::moveFocus(glm::vec2 direction) {
  if (focused_ < 0) {
    for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
      if (usable(i)) return focus(i);  // the first steer shows where the focus is
    }
    return;
  }
  const glm::vec2 from = targets_[static_cast<std::size_t>(focused_)].screenPoint();
  const glm::vec2 ahead = glm::normalize(direction);
  int best = -1;
  float bestCost = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    if (i == focused_ || !usable(i)) continue;
    const glm::vec2 delta = targets_[static_cast<std::size_t>(i)].screenPoint() - from;
    const float along = glm::dot(delta, ahead);
    if (along <= 0.0f) continue;
    // Straight ahead beats a little nearer but far off to the side.
    const float cost = along + 2.0f * std::abs(delta.x * ahead.y - delta.y * ahead.x);
    if (cost < bestCost) bestCost = cost, best = i;
  }
  if (best >= 0) focus(best);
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
    if (now.showFocus) now.showFocus(true);
  }
}

}  // namespace gm
