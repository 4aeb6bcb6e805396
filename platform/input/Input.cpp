/*
 * Answers questions about touches, mouse, keys and buttons from the current engine's InputState,
 * leaving out what the interface claimed. Nothing is stored here: each call goes through
 * Engine::current(), so an engine has to be current. Touches come ready filtered from the claims,
 * mouse buttons and keys are masked call by call, and named buttons use InputState's own unclaimed
 * queries. Mouse position, axes and the stick pass through unmasked.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

namespace gm {
namespace {
InputState& state() { return Engine::current().input(); }

// Game code sees the input without the presses the UI took (PointerClaims).
const std::vector<Touch>& gameTouches() { return state().claims().gameTouches(); }
// A mouse claim hides button 0 alone; the other buttons reach the game whatever the UI took.
bool uiTook(int button) { return button == 0 && state().claims().mouseClaimed(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(gameTouches().size()); }
Touch Input::getTouch(int index) {
  const std::vector<Touch>& touches = gameTouches();
  if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
  return touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return gameTouches(); }
glm::vec2 Input::mousePosition() { return state().mousePosition(); }
bool Input::getMouseButton(int button) { return !uiTook(button) && state().mouseButton(button); }
bool Input::getMouseButtonDown(int button) { return !uiTook(button) && state().mouseButtonDown(button); }
bool Input::getMouseButtonUp(int button) { return !uiTook(button) && state().mouseButtonUp(button); }
glm::vec2 Input::pointerPosition() {
  const std::vector<Touch>& touches = gameTouches();
  return touches.empty() ? state().mousePosition() : touches.front().position;
}
bool Input::getPointerUp() {
  const std::vector<Touch>& touches = gameTouches();
  // Looks at the first touch alone: a second finger lifting while the first stays down does not
  // count.
  return getMouseButtonUp(0) || (!touches.empty() && touches.front().phase == TouchPhase::Ended);
}
bool Input::getKey(Key key) { return state().key(key) && !state().keyClaimed(key); }
bool Input::getKeyDown(Key key) { return state().keyDown(key) && !state().keyClaimed(key); }
bool Input::getKeyUp(Key key) { return state().keyUp(key) && !state().keyClaimed(key); }
float Input::getAxis(std::string_view name) { return state().axis(name); }
glm::vec2 Input::gamepadStick() { return state().gamepadStick(); }
bool Input::getButton(std::string_view name) { return state().unclaimedButton(name); }
bool Input::getButtonDown(std::string_view name) { return state().unclaimedButtonDown(name); }

}  // namespace gm
