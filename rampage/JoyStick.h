#pragma once
#include <cstdint>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace rampage {

// The on-screen movement knob. The player drags it with one finger (or the
// mouse) within `radius` of its rest position; its offset over `radius` is the
// movement input the gorilla reads every frame. The knob's collider is its
// hit area: the scene makes it as big as the ring, and a press inside it takes
// the knob to the finger. On the desktop the keyboard's
// movement axes push the knob too, so the game plays without a touch screen.
class JoyStick : public gm::Behaviour {
 public:
  // The drag plane: points p with dot(normal, p) + distance = 0.
  struct DragPlane {
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;
    // Distance along the ray to the plane; 0 when the ray runs parallel to it.
    float raycast(const gm::Ray& r) const;
  };

  glm::vec3 oldPosition{0.0f};  // rest position in world space, taken on the first frame
  gm::Ref<gm::SceneObject> cameraObject;
  gm::Ref<gm::Camera> _camera;
  glm::vec3 v3Offset{0.0f};  // knob minus the touch point on the drag plane, at drag start
  DragPlane plane;
  // World units of the largest travel; also the output's divisor. When a
  // screen fit scales the knob's parent, the travel scales with it.
  float radius = 3.0f;
  float fingerId = -1;  // the finger holding the knob; -1 for none
  bool joystickEnabled = true;
  gm::Ray ray;         // the last camera ray made from a touch or the mouse
  gm::RaycastHit hit;  // the last hit of the touch-down test

  void onFirstFrame() override;
  void onFrame() override;

  // (knob - rest) / radius: each component in -1..1, x right and y up as the HUD camera sees it.
  glm::vec3 GetPosition() const;

  auto references() { return std::tie(cameraObject, _camera); }

 private:
  void readTouches();
  void readMouse();
  void readKeyboard();
  bool knobHitBy(const gm::Ray& r);
  gm::Ray cameraRay(glm::vec2 screenPoint) const;

  // `toFinger`: the press landed in the knob's hit area, so the knob moves under it.
  void dragStart(glm::vec2 point, bool toFinger);
  void dragMove(glm::vec2 point);
  void dragEnd();

  // The rest pose follows the screen fit of the knob's parent: taken again
  // on the first frame's step and after every change of screen size.
  void followScreenFit();

  bool keyboardHolds = false;  // the knob sits where the keys pushed it
  glm::vec3 restLocal_{0.0f};
  float sceneRadius_ = 0.0f;  // radius as the scene gave it, for an unscaled parent
  std::uint64_t fittedFor_ = ~std::uint64_t{0};
};

}  // namespace rampage
