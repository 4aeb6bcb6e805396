#pragma once
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {

// Keyboard and gamepad play of a menu: the arrow keys (or WASD), a gamepad's
// d-pad or left stick move a visible focus to the nearest button in that
// direction, Tab / Shift+Tab to the next / previous one in reading order, and
// "Submit" (Return, Space, gamepad A) presses the focused one. Buttons of any
// kind take part through a Target: the rampage game's sprite buttons and the
// UI's buttons alike. Only buttons a tap would reach can take the focus, so
// hidden panels and buttons under a dialog are skipped.
//
// The focus shows on the first steer or Submit, on the best start button;
// once the player steers with keys, later menus show it at once, until the
// player taps or clicks again.
class FocusNavigator : public Behaviour {
 public:
  static constexpr int kNoRank = std::numeric_limits<int>::max();

  struct Target {
    Ref<SceneObject> object;                 // shown and active, or skipped
    std::function<glm::vec2()> screenPoint;  // pixels, y up
    std::function<glm::vec2()> screenSize;   // pixels; unset: a point
    std::function<bool()> reachable;         // a tap at its point would press it; unset: shown is enough
    std::function<void(bool focused)> showFocus;
    std::function<void()> press;
    // A scrolled strip it sits on: off screen it can still take the focus
    // while another of the strip is reachable, and reveal brings it in.
    Ref<SceneObject> group;
    std::function<void()> reveal;
    // Lower first: where the focus starts, and where it goes when the button
    // it is on goes away. A ranked button that appears (a dialog's safe
    // answer) takes the focus.
    int startRank = kNoRank;
    auto references() { return std::tie(object, group); }
  };

  void add(Target target);
  // -1 while nothing is focused.
  int focusedIndex() const { return focused_; }
  const Target* focusedTarget() const;

  void onFrame() override;
  void onDisable() override;
  auto references() { return std::tie(targets_); }

 private:
  glm::vec2 steering();
  int tabbing() const;  // +1 Tab, -1 Shift+Tab, 0 neither
  bool pointerUsed() const;
  bool reachable(int index) const;
  bool reachableOnScreen(int index) const;
  void followChangedButtons();
  void showAtStart();
  int bestStart() const;
  void moveFocus(glm::vec2 direction);
  glm::vec2 sizeOf(int index) const;
  void tabFocus(int step);
  void focus(int index);

  std::vector<Target> targets_;
  std::vector<char> wasReachable_;  // per target, ranked ones only, while the focus shows
  int focused_ = -1;
  glm::vec2 lastStick_{0.0f};
};

}  // namespace gm
