/*
 * Builds the events of a scripted timeline, one factory for each kind of input, all going through
 * a single helper that fills in every field. A drag is built from the touch factories, so it
 * expands to plain down, move and up events that need no handling of their own later.
 */
#include "platform/input/ScriptedInputEvent.h"

namespace gm {
namespace {

// The kind decides which fields mean something. The rest hold filler: Key::Escape in a touch or
// mouse event is no key press.
ScriptedInputEvent make(int frame, InputEvent::Kind kind, int finger, glm::vec2 position, int button, Key key) {
  InputEvent e{kind};
  e.fingerId = finger;
  e.position = position;
  e.button = button;
  e.key = key;
  return ScriptedInputEvent{frame, e};
}

}  // namespace

ScriptedInputEvent ScriptedInputEvent::touchDown(int frame, int finger, glm::vec2 p) {
  return make(frame, InputEvent::Kind::FingerDown, finger, p, 0, Key::Escape);
}
ScriptedInputEvent ScriptedInputEvent::touchMove(int frame, int finger, glm::vec2 p) {
  return make(frame, InputEvent::Kind::FingerMove, finger, p, 0, Key::Escape);
}
// The zero position is filler, not the place where the finger lifted.
ScriptedInputEvent ScriptedInputEvent::touchUp(int frame, int finger) {
  return make(frame, InputEvent::Kind::FingerUp, finger, glm::vec2(0.0f), 0, Key::Escape);
}
ScriptedInputEvent ScriptedInputEvent::touchCancel(int frame, int finger) {
  return make(frame, InputEvent::Kind::FingerCancel, finger, glm::vec2(0.0f), 0, Key::Escape);
}
ScriptedInputEvent ScriptedInputEvent::mouseMove(int frame, glm::vec2 p) {
  return make(frame, InputEvent::Kind::MouseMove, 0, p, 0, Key::Escape);
}
ScriptedInputEvent ScriptedInputEvent::mouseDown(int frame, glm::vec2 p, int button) {
  return make(frame, InputEvent::Kind::MouseDown, 0, p, button, Key::Escape);
}
ScriptedInputEvent ScriptedInputEvent::mouseUp(int frame, glm::vec2 p, int button) {
  return make(frame, InputEvent::Kind::MouseUp, 0, p, button, Key::Escape);
}
ScriptedInputEvent ScriptedInputEvent::keyDown(int frame, Key key) {
  return make(frame, InputEvent::Kind::KeyDown, 0, glm::vec2(0.0f), 0, key);
}
ScriptedInputEvent ScriptedInputEvent::keyUp(int frame, Key key) {
  return make(frame, InputEvent::Kind::KeyUp, 0, glm::vec2(0.0f), 0, key);
}

// With frame 5, frames 10 and x from 120 to 220, the down is on frame 5, the moves on 6 to 15 (x
// 130, 140, up to 220) and the up on 16. With frames 0 no move is made, so `to` is never reached.
std::vector<ScriptedInputEvent> scriptedDrag(int frame, int finger, glm::vec2 from, glm::vec2 to, int frames,
                                             bool hold) {
  std::vector<ScriptedInputEvent> events;
  events.push_back(ScriptedInputEvent::touchDown(frame, finger, from));
  for (int step = 1; step <= frames; ++step) {
    // Taken from the step number rather than summed, so rounding does not build up and the last
    // step has t exactly 1.
    const float t = static_cast<float>(step) / static_cast<float>(frames);
    events.push_back(ScriptedInputEvent::touchMove(frame + step, finger, from + (to - from) * t));
  }
  if (!hold) events.push_back(ScriptedInputEvent::touchUp(frame + frames + 1, finger));
  return events;
}

}  // namespace gm
