#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/animation/Animation.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RaycastHit.h"
#include "rampage/DialogButton.h"
#include "rampage/JoyStick.h"

namespace rampage {

// The player's gorilla, on the root that carries the character mover: moves and
// turns it tank-style under the joystick, jumps, picks its walk / run / idle
// clip, attacks what is straight ahead, slows the game over water, and wakes or
// calms the animals around it.
class Gorrila : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> moveJoystickObject;
  gm::Ref<JoyStick> moveJoystick;                         // found on the first frame
  gm::Ref<gm::SceneObject> GorrilaObject;                 // the model: legacy clips and a rigid body
  float speed = 5.0f;                                     // full ground speed, units per second
  float finalSpeed = 0.0f;                                // ground speed of the current frame
  float jumpSpeed = 1.0f;                                 // vertical speed a jump sets, units per second
  gm::Ref<gm::CharacterController> character;             // found on the first frame
  glm::vec3 moveDirection{0.0f};                          // own vertical motion: only y (units per second) changes
  gm::Ref<DialogButton> jumpButton;                       // found on the first frame
  std::int32_t enemyLayer = 0;                            // one-bit mask of the animals' layer
  std::vector<gm::Ref<gm::SceneObject>> List_of_Animals;  // tagged "Enemy" at start, never refreshed
  gm::RaycastHit hit;                                     // reused by the obstacle and water rays

  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;

  void JumbButton_OnClick(gm::SceneObject& sender);
  // A hunter's kill or a soldier's shot: off for the rest of the scene.
  void killForGood();
  bool isKilled() const { return killed; }
  // Back on after a timed hold (a close-up, the chest beat), unless killed meanwhile.
  void enableUnlessKilled();
  bool CheckRaycasting();
  bool RayCastWater_Colision();

  auto references() {
    return std::tie(moveJoystickObject, moveJoystick, GorrilaObject, character, jumpButton, List_of_Animals);
  }

  // Clips of the animal models by object name; empty for a name without one.
  static const std::string& idleClipFor(const std::string& animalName);
  static const std::string& attackClipFor(const std::string& animalName);

 private:
  bool killed = false;
  std::vector<gm::Collider*> nearbyAnimals_;  // scratch of the per-frame awareness query, kept to reuse its storage

  void reactToAnimals();
  void calmAllAnimals();
  void reactToAnimalNear(gm::SceneObject& animal, float distance);
  void recoverTimeScale();
  void moveAndTurn(const glm::vec3& stick);
  void jump();
  void fall();
  void chooseAnimation(const glm::vec3& stick);
  gm::Animation* modelAnimation() const;
  bool castRay(const glm::vec3& origin, const glm::vec3& direction, float length);
};

}  // namespace rampage
