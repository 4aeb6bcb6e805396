/*
 * Builds each frame's view of touches, mouse, keys and stick from a stream of events. beginFrame()
 * clears what lasted one frame, gathers queued events and then those of the sources, and applies
 * them in order; the queries afterwards only read the result. Held state carries over between
 * frames, while the down and up flags live for a single frame. On the phone platform a left mouse
 * press can become a touch, which then follows the same path as a real finger.
 */
#include "platform/input_state/InputState.h"

#include <algorithm>
#include <span>

namespace gm {
namespace {
bool phonePlatform = false;
}  // namespace

void InputState::setMouseActsAsFinger(bool phone) { phonePlatform = phone; }

void InputState::beginFrame(int frame) {
  // Ended touches stay listed through the frame they ended in, so readers can see the lift, and go
  // here.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  mouseDown_ = {};
  mouseUp_ = {};
  // keysHeld_ still shows the end of the previous frame. A key released in frame 5 keeps its claim
  // through frame 5 and loses it at the start of frame 6.
  keysClaimed_ &= keysHeld_;  // a claim lasts through the frame its key goes up
  keysDown_.reset();
  keysUp_.reset();
  // Must follow the removal of ended touches and precede the new events, or a reused finger id
  // would inherit the old claim.
  claims_.dropEnded(touches_, mouseHeld_[0]);
  mouseActsAsFinger_ = phonePlatform;
  frameEvents_.clear();
  // Queued events go first, so the cancels from releaseAll() come before any new press from a
  // source. The swap also keeps both buffers' capacity in use.
  frameEvents_.swap(queued_);
  for (auto& source : sources_) source->poll(frame, frameEvents_);
  for (const InputEvent& e : frameEvents_) apply(e);
  // Runs after the events so that game code's copy of the touches has this frame's phases and
  // positions.
  claims_.refresh(touches_);
}

void InputState::releaseAll() {
  // Queued, not applied: the next frame must show every finger cancelled and
  // every button and key going up, or held controls would never let go.
  for (const Touch& t : touches_) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    queued_.push_back(
        InputEvent{.kind = InputEvent::Kind::FingerCancel, .fingerId = t.fingerId, .position = t.position});
  }
  mouseFinger_ = false;  // cancelled above; its button's later release is no finger's
  for (int b = 0; b < 3; ++b) {
    if (mouseHeld_[b]) {
      queued_.push_back(InputEvent{.kind = InputEvent::Kind::MouseUp, .position = mousePosition_, .button = b});
    }
  }
  for (std::size_t k = 0; k < keysHeld_.size(); ++k) {
    if (keysHeld_.test(k)) queued_.push_back(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = static_cast<Key>(k)});
  }
  // The event's stick defaults to zero, which centres it.
  if (stick_ != glm::vec2(0.0f)) queued_.push_back(InputEvent{.kind = InputEvent::Kind::GamepadStick});
}

const Touch* InputState::touch(int index) const {
  // The returned pointer is into touches_, so it must not be kept past the frame.
  if (index < 0 || index >= touchCount()) return nullptr;
  return &touches_[static_cast<std::size_t>(index)];
}

glm::vec2 InputState::pointerPosition() const { return touches_.empty() ? mousePosition_ : touches_.front().position; }

bool InputState::pointerReleased() const {
  // A cancelled touch doesn't count as a release.
  return mouseUp_[0] || (!touches_.empty() && touches_.front().phase == TouchPhase::Ended);
}

void InputState::apply(const InputEvent& e) {
  const auto k = static_cast<std::size_t>(e.key);
  switch (e.kind) {
    case InputEvent::Kind::FingerDown:
      fingerDown(e.fingerId, e.position);
      break;
    case InputEvent::Kind::FingerMove:
      fingerMove(e.fingerId, e.position);
      break;
    case InputEvent::Kind::FingerUp:
      fingerEnd(e.fingerId, TouchPhase::Ended);
      break;
    case InputEvent::Kind::FingerCancel:
      fingerEnd(e.fingerId, TouchPhase::Canceled);
      break;
    case InputEvent::Kind::MouseMove:
      mousePosition_ = e.position;
      if (mouseFinger_) fingerMove(kMouseFingerId, e.position);
      break;
    case InputEvent::Kind::MouseDown:
      if (e.button < 0 || e.button > 2) break;
      mousePosition_ = e.position;
      // A press taken as a finger never sets mouseHeld_, so it isn't also seen as a mouse button.
      if (e.button == 0 && mouseFingerDown(e.position)) break;
      if (!mouseHeld_[e.button]) mouseDown_[e.button] = true;
      mouseHeld_[e.button] = true;
      break;
    case InputEvent::Kind::MouseUp:
      if (e.button < 0 || e.button > 2) break;
      mousePosition_ = e.position;
      if (e.button == 0 && mouseFingerUp(e.position)) break;
      // Press and release within one frame set both flags and leave the button not held, so a
      // quick click isn't lost.
      if (mouseHeld_[e.button]) mouseUp_[e.button] = true;
      mouseHeld_[e.button] = false;
      break;
    case InputEvent::Kind::KeyDown:
      if (!keysHeld_.test(k)) keysDown_.set(k);
      keysHeld_.set(k);
      break;
    case InputEvent::Kind::KeyUp:
      if (keysHeld_.test(k)) keysUp_.set(k);
      keysHeld_.reset(k);
      break;
    case InputEvent::Kind::GamepadStick:
      stick_ = e.stick;
      break;
  }
}

void InputState::fingerDown(int id, glm::vec2 p) {
  for (Touch& t : touches_) {
    // A known id restarts in place, keeping one entry per finger.
    if (t.fingerId == id) {
      t = Touch{id, p, glm::vec2(0.0f), TouchPhase::Began};
      return;
    }
  }
  touches_.push_back(Touch{id, p, glm::vec2(0.0f), TouchPhase::Began});
}

void InputState::fingerMove(int id, glm::vec2 p) {
  for (Touch& t : touches_) {
    if (t.fingerId != id) continue;
    // Moves add up within a frame: x going 10, 14, 20 gives a delta of 10. A touch that began this
    // frame stays Began, so its start isn't hidden.
    t.deltaPosition += p - t.position;
    t.position = p;
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    return;
  }
}

void InputState::fingerEnd(int id, TouchPhase phase) {
  for (Touch& t : touches_) {
    if (t.fingerId == id) t.phase = phase;
  }
}

bool InputState::anyFingerDown() const {
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; });
}

bool InputState::mouseFingerDown(glm::vec2 p) {
  // A real finger takes precedence, and a press that started as a mouse button stays one until
  // released.
  if (!mouseActsAsFinger_ || mouseHeld_[0] || anyFingerDown()) return false;
  mouseFinger_ = true;
  fingerDown(kMouseFingerId, p);
  return true;
}

bool InputState::mouseFingerUp(glm::vec2 p) {
  // Tests the press itself, not the platform flag, so a finger begun before a platform change
  // still ends.
  if (!mouseFinger_) return false;
  mouseFinger_ = false;
  // Ending a finger carries no position, so it is moved to the release point first.
  fingerMove(kMouseFingerId, p);
  fingerEnd(kMouseFingerId, TouchPhase::Ended);
  return true;
}

float InputState::axis(std::string_view name) const {
  // The gamepad's stick and d-pad add to the keys, as the on-screen stick does.
  float keys = 0.0f;
  if (name == "Horizontal") {
    // Opposite keys cancel, and D with Right still counts as 1. Holding A with the stick at 0.4
    // gives -0.6.
    keys = static_cast<float>((key(Key::D) || key(Key::Right) || key(Key::DpadRight)) -
                              (key(Key::A) || key(Key::Left) || key(Key::DpadLeft))) +
           stick_.x;
  } else if (name == "Vertical") {
    keys = static_cast<float>((key(Key::W) || key(Key::Up) || key(Key::DpadUp)) -
                              (key(Key::S) || key(Key::Down) || key(Key::DpadDown))) +
           stick_.y;
  }
  return std::clamp(keys + screenAxes_.value(name), -1.0f, 1.0f);
}

namespace {

// The keys behind each virtual button.
std::span<const Key> keysOfButton(std::string_view name) {
  static constexpr Key kJump[] = {Key::Space, Key::GamepadA};
  static constexpr Key kBeat[] = {Key::B, Key::GamepadX, Key::GamepadY};
  static constexpr Key kBack[] = {Key::Escape, Key::GamepadB, Key::GamepadBack, Key::GamepadStart};
  static constexpr Key kSubmit[] = {Key::Return, Key::Space, Key::GamepadA};
  if (name == "Jump") return kJump;
  if (name == "Beat") return kBeat;
  if (name == "Back") return kBack;
  if (name == "Submit") return kSubmit;
  return {};
}

}  // namespace

bool InputState::button(std::string_view name) const {
  for (const Key k : keysOfButton(name)) {
    if (key(k)) return true;
  }
  return false;
}

bool InputState::buttonDown(std::string_view name) const {
  for (const Key k : keysOfButton(name)) {
    if (keyDown(k)) return true;
  }
  return false;
}

bool InputState::unclaimedButton(std::string_view name) const {
  for (const Key k : keysOfButton(name)) {
    // Claims are per key: a claimed Escape doesn't hide GamepadB from "Back".
    if (key(k) && !keyClaimed(k)) return true;
  }
  return false;
}

bool InputState::unclaimedButtonDown(std::string_view name) const {
  for (const Key k : keysOfButton(name)) {
    if (keyDown(k) && !keyClaimed(k)) return true;
  }
  return false;
}

}  // namespace gm
