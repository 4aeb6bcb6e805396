/*
 * Translates SDL events into the game's input events and holds them until the next poll. handle()
 * routes each event: fingers, controllers, mouse and keys each have their own path, and what
 * survives lands in pending_, which poll() empties into the caller's list in arrival order.
 * Positions are converted when the event arrives, so setSurface() has to run before handle() sees
 * events from a resized window. Fingers and controllers also keep state between events: a finger's
 * small id lasts from press to lift, and each open controller stays in a map until it is removed.
 */
#include "platform/input/SdlInputSource.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>

namespace gm {
namespace {

// Letters and the digits 1 to 9 are worked out by arithmetic in keyFromScancode; the rest are
// listed here. Several scancodes may share a Key, as the Android back button does with Escape and
// keypad Enter with Return. The array size must equal the row count, since missing rows would be
// filled with zeros and match scancode 0.
constexpr std::array<std::pair<SDL_Scancode, Key>, 27> kNamedKeys{{
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_0, Key::Num0},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_KP_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_KP_PLUS, Key::Equals},
    {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
}};

// Read in two ways: to look up a pressed button, and to release every listed key when a controller
// is unplugged.
constexpr std::array<std::pair<SDL_GameControllerButton, Key>, 10> kControllerButtons{{
    {SDL_CONTROLLER_BUTTON_A, Key::GamepadA},
    {SDL_CONTROLLER_BUTTON_B, Key::GamepadB},
    {SDL_CONTROLLER_BUTTON_X, Key::GamepadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::GamepadY},
    {SDL_CONTROLLER_BUTTON_BACK, Key::GamepadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::GamepadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::DpadRight},
}};
constexpr float kStickDeadZone = 0.2f;  // of full travel: worn sticks rest a little off centre

// SDL numbers the middle button 2 and the right one 3, while InputEvent wants right 1 and middle
// 2, so a plain subtraction would swap them. Other buttons give -1, which handle() drops.
int mouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::optional<Key> SdlInputSource::keyFromScancode(int scancode) {
  const auto code = static_cast<SDL_Scancode>(scancode);
  // Scancodes name a key's physical place, so WASD keeps its shape on other keyboard layouts. The
  // sum needs Key to list its letters consecutively from A: SDL_SCANCODE_D is 3 past A and becomes
  // Key::A + 3.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  }
  // SDL orders the digit row 1..9 then 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  }
  for (const auto& [sdl, key] : kNamedKeys) {
    if (sdl == code) return key;
  }
  return std::nullopt;
}

std::optional<Key> SdlInputSource::keyFromControllerButton(int button) {
  for (const auto& [sdl, key] : kControllerButtons) {
    if (sdl == button) return key;
  }
  return std::nullopt;
}

// The dead zone is measured on the length of the whole vector, not per axis, so the direction of a
// push is kept.
glm::vec2 SdlInputSource::stickFromRaw(int x, int y) {
  const glm::vec2 raw(static_cast<float>(x) / 32767.0f, -static_cast<float>(y) / 32767.0f);
  const float length = glm::length(raw);
  // A centred stick also leaves here, before its zero length could be a divisor below.
  if (length <= kStickDeadZone) return glm::vec2(0.0f);
  // Past the dead zone the stick starts from 0 again, so small pushes stay small.
  const float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
  return raw / length * scaled;
}

// The source owns the controllers it opened, which is why it can't be copied: two copies would
// close the same handles.
SdlInputSource::~SdlInputSource() {
  for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void SdlInputSource::controllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  // An added event carries a device index, but removal carries an instance id, so the map is keyed
  // by the latter.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens of the same device, so closing here undoes only the extra open and the stored
  // handle stays valid.
  if (controllers_.contains(id)) {
    SDL_GameControllerClose(controller);  // SDL reports controllers present at start twice
    return;
  }
  controllers_[id] = controller;
}

void SdlInputSource::controllerRemoved(int instanceId) {
  const auto it = controllers_.find(instanceId);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  // An unplugged pad lets go of everything it held.
  for (const auto& [sdl, key] : kControllerButtons)
    pending_.push_back(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = key});
  rawStick_ = glm::ivec2(0);
  // Both raw axes are already zero, so this one call centres the whole stick, and queues an event
  // only if it was off centre.
  controllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
}

void SdlInputSource::controllerAxis(int axis, int value) {
  // SDL reports one axis per event, so the last value of each is kept to rebuild the full vector.
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) rawStick_.x = value;
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) rawStick_.y = value;
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const glm::vec2 stick = stickFromRaw(rawStick_.x, rawStick_.y);
  // Jitter inside the dead zone always comes out as zero and therefore queues nothing.
  if (stick == stick_) return;
  stick_ = stick;
  pending_.push_back(InputEvent{.kind = InputEvent::Kind::GamepadStick, .stick = stick});
}

void SdlInputSource::controllerButton(int button, bool down) {
  const std::optional<Key> key = keyFromControllerButton(button);
  if (!key) return;
  pending_.push_back(InputEvent{.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = *key});
}

void SdlInputSource::setSurface(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
  // A window without area would cause a division by zero; the previous scale stays in use instead.
  if (windowPoints.x <= 0 || windowPoints.y <= 0) return;
  drawable_ = glm::vec2(drawablePixels);
  pointsToPixels_ = drawable_ / glm::vec2(windowPoints);
}

glm::vec2 SdlInputSource::fromWindowPoint(int x, int y) const {
  const glm::vec2 pixels = glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pointsToPixels_;
  // SDL counts y down from the top. With a 720 pixel drawable and a scale of 1, y = 100 becomes
  // 620.
  return {pixels.x, drawable_.y - pixels.y};
}

// SDL gives touches as fractions of the window, so they scale by the drawable size directly,
// without pointsToPixels_.
glm::vec2 SdlInputSource::fromNormalised(float x, float y) const { return {x * drawable_.x, (1.0f - y) * drawable_.y}; }

int SdlInputSource::fingerIdFor(std::int64_t sdlFinger) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  // The lowest id no finger holds, as phones number their touches.
  int id = 0;
  // With ids 0 and 2 held, 0 is found taken, 1 is free, and the break leaves before id is raised
  // again.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& entry : fingers_) taken = taken || entry.second == id;
    if (!taken) break;
  }
  fingers_[sdlFinger] = id;
  return id;
}

void SdlInputSource::fingerEvent(const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  InputEvent e{};
  e.position = fromNormalised(f.x, f.y);
  if (event.type == SDL_FINGERDOWN) {
    e.kind = InputEvent::Kind::FingerDown;
    e.fingerId = fingerIdFor(f.fingerId);
  } else {
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) return;  // a finger that went down before focus came back
    e.fingerId = it->second;
    e.kind = InputEvent::Kind::FingerMove;
    if (event.type == SDL_FINGERUP) {
      // The id is already copied into e; erasing the entry frees it for the next finger.
      fingers_.erase(it);
      pending_.push_back(e);  // a finger lifts where it last moved: move it to the lift point first
      e.kind = InputEvent::Kind::FingerUp;
    }
  }
  pending_.push_back(e);
}

void SdlInputSource::handle(const SDL_Event& event) {
  // Mouse and key cases fill e and break to the push at the end; the others queue for themselves
  // and return.
  InputEvent e{};
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      fingerEvent(event);
      return;
    case SDL_CONTROLLERDEVICEADDED:
      controllerAdded(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      controllerRemoved(event.cdevice.which);
      return;
    case SDL_CONTROLLERAXISMOTION:
      controllerAxis(event.caxis.axis, event.caxis.value);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      controllerButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // the finger events carry it
      e.kind = InputEvent::Kind::MouseMove;
      e.position = fromWindowPoint(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      e.button = mouseButtonIndex(event.button.button);
      if (e.button < 0) return;
      e.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
      e.position = fromWindowPoint(event.button.x, event.button.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat from a held key is dropped, so one press gives one KeyDown.
      if (event.key.repeat != 0) return;
      const std::optional<Key> key = keyFromScancode(event.key.keysym.scancode);
      if (!key) return;
      e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      e.key = *key;
      break;
    }
    default:
      return;
  }
  pending_.push_back(e);
}

void SdlInputSource::poll(int frame, std::vector<InputEvent>& out) {
  (void)frame;
  // Appends, because InputState has already put its own queued events in the list. An event must
  // reach handle() before this call to count for the coming frame.
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace gm
