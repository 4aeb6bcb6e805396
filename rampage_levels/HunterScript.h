#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace rampage {

class Gorrila;

// A hunter: senses the gorilla on the "ShipsLayer_Hunter" layer within 15
// units and kills it once it has stayed below 8 units for 5 unbroken seconds
// of play; a gorilla that touches it first downs it for good.
class HunterScript : public gm::Behaviour {
 public:
  std::int32_t enemyHunter = 0;             // one-bit mask of "ShipsLayer_Hunter"; 0 when the layer is missing
  gm::Ref<gm::SceneObject> Gorrila_Object;  // the gorilla model: clips, box collider, Gorrila above it
  bool Hunter_Bool = false;                 // the gorilla was last found within 8 units
  gm::Ref<gm::Camera> Cam2;                 // the close-up camera
  gm::Ref<gm::Camera> CamMain;
  std::int32_t Hunter_Collision_Chek = 0;  // 1 once the gorilla has touched this hunter
  std::int32_t Animation_Playing = 0;      // 1 once this hunter has killed the gorilla
  gm::Ref<gm::SceneObject> Blood;          // spawned at the gorilla when it is killed

  static constexpr float kSenseRadius = 15.0f;
  static constexpr float kAttackDistance = 8.0f;
  static constexpr float kSecondsToKill = 5.0f;      // of play in range, scaled
  static constexpr float kSecondsToGameOver = 5.0f;  // scaled, after the kill
  static constexpr float kDownedCloseUpSeconds = 3.0f;

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const gm::Contact& contact) override;

  gm::ResumableTask attack();
  void kill();
  gm::ResumableTask gameOverAfterKill();
  gm::ResumableTask cameraReturn();

  bool isAttacking() const;
  auto references() { return std::tie(Gorrila_Object, Cam2, CamMain, Blood); }
  void onCloned() override;

 private:
  void sense();
  void alert();
  void calm();
  void switchToCloseUp();
  Gorrila* gorilla() const;

  bool senses = false;      // the layer exists
  bool taggedHunt = false;  // tagged "hunt" when the scene started
  gm::TaskHandle attackTask;
  std::vector<gm::Collider*> found;  // reused by the per-frame query
};

}  // namespace rampage
