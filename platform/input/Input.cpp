#include "platform/input/Input.h"

#include "platform/core/Engine.h"

namespace gm {
namespace {
InputState& state() { return Engine::current().input(); }
}  // namespace

int Input::touchCount() { return state().touchCount(); }
Touch Input::getTouch(int index) {
  const Touch* t = state().touch(index);
  return t ? *t : Touch{};
}
const std::vector<Touch>& Input::touches() { return state().touches(); }
glm::vec2 Input::mousePosition() { return state().mousePosition(); }
bool Input::getMouseButton(int button) { return state().mouseButton(button); }
bool Input::getMouseButtonDown(int button) { return state().mouseButtonDown(button); }
bool Input::getMouseButtonUp(int button) { return state().mouseButtonUp(button); }
glm::vec2 Input::pointerPosition() { return state().pointerPosition(); }
bool Input::getPointerUp() { return state().pointerReleased(); }
bool Input::getKey(Key key) { return state().key(key); }
bool Input::getKeyDown(Key key) { return state().keyDown(key); }
bool Input::getKeyUp(Key key) { return state().keyUp(key); }
float Input::getAxis(std::string_view name) { return state().axis(name); }
glm::vec2 Input::gamepadStick() { return state().gamepadStick(); }
bool Input::getButton(std::string_view name) { return state().button(name); }
bool Input::getButtonDown(std::string_view name) { return state().buttonDown(name); }

}  // namespace gm
