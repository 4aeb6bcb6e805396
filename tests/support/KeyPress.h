#pragma once
#include "platform/core/Engine.h"
#include "platform/input_state/InputEvent.h"
#include "platform/input_state/Key.h"

namespace gm::test {

// Presses and lets go of a key (gamepad buttons are keys too), a frame each.
inline void pressKey(Engine& engine, Key key) {
  engine.input().push(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = key});
  engine.step();
  engine.input().push(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = key});
  engine.step();
}

}  // namespace gm::test
