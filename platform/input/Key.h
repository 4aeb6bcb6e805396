#pragma once
#include <cstdint>

namespace gm {

// Keys the games read. Escape is the back key. A gamepad's buttons come in as
// keys of their own, so scripts and tests can press them too.
enum class Key : std::uint8_t {
  Escape, Space, Return, Backspace, Tab, Up, Down, Left, Right,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  LeftShift, RightShift, LeftControl, RightControl, F1, F2, F3, F4,
  Minus, Equals, F11, LeftAlt, RightAlt,
  GamepadA, GamepadB, GamepadX, GamepadY, GamepadBack, GamepadStart,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};

}  // namespace gm
