#include "rampage/JoyStick.h"

#include "platform/input/Input.h"
#include "platform/services/Screen.h"
#include "platform/services/Application.h"
#include "platform/physics/Physics.h"

namespace rampage {

float JoyStick::DragPlane::raycast(const gm::Ray& r) const {
  const float along = glm::dot(r.direction, normal);
  if (std::abs(along) < 1e-6f) return 0.0f;
  // Solves dot(normal, origin + t * direction) + distance = 0 for t: normal (0, 0, 1), distance
  // -10 and a ray from the world origin along z give 10.
  return (-glm::dot(r.origin, normal) - distance) / along;
}

void JoyStick::onFirstFrame() {
  oldPosition = transform().position();
  _camera = cameraObject ? cameraObject->getComponent<gm::Camera>() : nullptr;
  restLocal_ = transform().localPosition();
  sceneRadius_ = radius;
}

void JoyStick::onFrame() {
  if (fittedFor_ != gm::Screen::sizeVersion()) followScreenFit();
  if (!joystickEnabled || !_camera) return;
  if (gm::Application::isPhone()) {
    readTouches();
  } else {
    readMouse();
    readKeyboard();
  }
}

glm::vec3 JoyStick::GetPosition() const { return (transform().position() - oldPosition) / radius; }

void JoyStick::followScreenFit() {
  fittedFor_ = gm::Screen::sizeVersion();
  const gm::Transform* parent = transform().parent();
  const float parentScale = parent != nullptr ? parent->lossyScale().x : 1.0f;
  // A zero scale would make radius zero, and GetPosition divides by it.
  if (parentScale <= 0.0f) return;
  transform().setLocalPosition(restLocal_);  // a held knob lets go: its rest moved under the finger
  oldPosition = transform().position();
  radius = sceneRadius_ * parentScale;
  fingerId = -1;
  keyboardHolds = false;
}

void JoyStick::readTouches() {
  // The count is read again every turn: a touch list never shrinks mid-frame, but stay safe.
  for (int i = 0; i < gm::Input::touchCount(); ++i) {
    const gm::Touch touch = gm::Input::getTouch(i);
    ray = cameraRay(touch.position);
    const float finger = static_cast<float>(touch.fingerId);
    if (touch.phase == gm::TouchPhase::Began && knobHitBy(ray)) {
      fingerId = finger;
      dragStart(touch.position, true);
    }
    if (touch.phase == gm::TouchPhase::Moved && finger == fingerId) dragMove(touch.position);
    if (touch.phase == gm::TouchPhase::Ended && finger == fingerId) {
      dragEnd();
      fingerId = -1;
    }
  }
}

void JoyStick::readMouse() {
  const glm::vec2 mouse = gm::Input::mousePosition();
  ray = cameraRay(mouse);
  // A press anywhere starts a drag; one inside the knob's hit area takes the knob to the pointer.
  if (gm::Input::getMouseButtonDown(0)) dragStart(mouse, knobHitBy(ray));
  if (gm::Input::getMouseButton(0)) dragMove(mouse);
  if (gm::Input::getMouseButtonUp(0)) dragEnd();
}

void JoyStick::readKeyboard() {
  if (gm::Input::getMouseButton(0)) return;  // a mouse drag wins over the keys
  const glm::vec2 keys(gm::Input::getAxis("Horizontal"), gm::Input::getAxis("Vertical"));
  if (keys == glm::vec2(0.0f)) {
    if (keyboardHolds) transform().setLocalPosition(restLocal_);
    keyboardHolds = false;
    return;
  }
  const gm::Transform& view = _camera->transform();
  glm::vec3 push = (view.right() * keys.x + view.up() * keys.y) * radius;
  if (glm::length(push) > radius) push = glm::normalize(push) * radius;
  transform().setPosition(oldPosition + push);
  keyboardHolds = true;
}

bool JoyStick::knobHitBy(const gm::Ray& r) {
  const auto nearest = gm::Physics::raycast(r);
  if (!nearest) return false;
  hit = *nearest;
  // The nearest hit has to be the knob itself, so a collider in front of it blocks the grab.
  return hit.transform() == &transform();
}

gm::Ray JoyStick::cameraRay(glm::vec2 screenPoint) const { return _camera->screenPointToRay(screenPoint); }

void JoyStick::dragStart(glm::vec2 point, bool toFinger) {
  const glm::vec3 knob = transform().position();
  plane.normal = _camera->transform().forward();
  plane.distance = -glm::dot(plane.normal, knob);
  const gm::Ray r = cameraRay(point);
  v3Offset = knob - r.getPoint(plane.raycast(r));
  if (!toFinger) return;
  // The hit area covers the whole ring: the knob jumps under the finger and
  // stays there, so the push is where the finger is, not how far it moved.
  v3Offset = glm::vec3(0.0f);
  dragMove(point);
}

void JoyStick::dragMove(glm::vec2 point) {
  const gm::Ray r = cameraRay(point);
  const glm::vec3 target = r.getPoint(plane.raycast(r)) + v3Offset;
  glm::vec3 travel = target - oldPosition;
  if (glm::length(travel) > radius) travel = glm::normalize(travel) * radius;
  transform().setPosition(oldPosition + travel);
}

// Back to its rest pose as set, not through the parent's inverse, so it rests exactly.
void JoyStick::dragEnd() { transform().setLocalPosition(restLocal_); }

}  // namespace rampage
