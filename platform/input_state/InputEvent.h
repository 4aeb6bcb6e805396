#pragma once
#include <glm/glm.hpp>

#include "platform/input_state/Key.h"

namespace gm {

// A raw input event from a source (the window, a script); applied at the start of a frame.
struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    GamepadStick
  };
  Kind kind;
  int fingerId = 0;  // fingers
  // Fingers and mouse, pixels, y up. A finger lifts (or is cancelled) where it
  // last moved: sources send a move first when the lift point differs.
  glm::vec2 position{0.0f};
  int button = 0;         // mouse: 0 left, 1 right, 2 middle
  Key key = Key::Escape;  // keys
  glm::vec2 stick{0.0f};  // the gamepad's left stick, -1..1, x right and y up, dead zone removed
};

}  // namespace gm
