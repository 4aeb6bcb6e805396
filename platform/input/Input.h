#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input_state/Key.h"
#include "platform/input_state/Touch.h"

namespace gm {

// The running engine's input, as game code reads it: without the touches and
// mouse presses that began on a UI element, nor the keys the interface
// answered (InputState::claimKey), which belong to the interface.
class Input {
 public:
  static int touchCount();
  static Touch getTouch(int index);  // a default touch when out of range
  static const std::vector<Touch>& touches();
  static glm::vec2 mousePosition();
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  // The first touch while one is on the screen, else the mouse; pixels, y up.
  static glm::vec2 pointerPosition();
  // The first touch ended, or the left mouse button went up, this frame.
  static bool getPointerUp();
  static bool getKey(Key key);
  static bool getKeyDown(Key key);
  static bool getKeyUp(Key key);
  static float getAxis(std::string_view name);
  // The gamepad's left stick, -1..1 each, y up; zero without a gamepad.
  static glm::vec2 gamepadStick();
  static bool getButton(std::string_view name);
  static bool getButtonDown(std::string_view name);
};

}  // namespace gm
