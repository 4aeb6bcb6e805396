#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {

// Keyboard and gamepad play of a menu: the arrow keys, a gamepad's d-pad or
// left stick move a visible focus to the nearest button in that direction,
// and "Submit" (Return, Space, gamepad A) presses the focused one. Buttons of
// any kind take part through a Target: the rampage game's sprite buttons and
// the UI's buttons alike. Nothing is focused until the player first steers.
class FocusNavigator : public Behaviour {
 public:
  struct Target {
    Ref<SceneObject> object;                 // shown and active, or skipped
    std::function<glm::vec2()> screenPoint;  // pixels, y up
    std::function<void(bool focused)> showFocus;
    std::function<void()> press;
  };

  void add(Target target) { targets_.push_back(std::move(target)); }
  // -1 while nothing is focused.
  int focusedIndex() const { return focused_; }

  void onFrame() override;
  void onDisable() override;

 private:
  glm::vec2 steering();
  bool usable(int index) const;
  void moveFocus(glm::vec2 direction);
  void focus(int index);

  std::vector<Target> targets_;
  int focused_ = -1;
  glm::vec2 lastStick_{0.0f};
};

}  // namespace gm
