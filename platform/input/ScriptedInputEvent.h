#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/input_state/InputEvent.h"

namespace gm {

// One event of a scripted timeline, applied at the start of frame `frame` (0-based engine frame).
struct ScriptedInputEvent {
  int frame = 0;
  InputEvent event;

  static ScriptedInputEvent touchDown(int frame, int finger, glm::vec2 position);
  static ScriptedInputEvent touchMove(int frame, int finger, glm::vec2 position);
  static ScriptedInputEvent touchUp(int frame, int finger);
  static ScriptedInputEvent touchCancel(int frame, int finger);
  static ScriptedInputEvent mouseMove(int frame, glm::vec2 position);
  static ScriptedInputEvent mouseDown(int frame, glm::vec2 position, int button = 0);
  static ScriptedInputEvent mouseUp(int frame, glm::vec2 position, int button = 0);
  static ScriptedInputEvent keyDown(int frame, Key key);
  static ScriptedInputEvent keyUp(int frame, Key key);
};

// A finger put down at `from` on `frame`, moved in `frames` equal steps to `to`
// (one per frame), and lifted on the frame after the last step, unless it is
// held there (a stick kept pushed), for a later touch up to lift.
std::vector<ScriptedInputEvent> scriptedDrag(int frame, int finger, glm::vec2 from, glm::vec2 to, int frames,
                                             bool hold = false);

}  // namespace gm
