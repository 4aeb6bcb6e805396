#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/TaskHandle.h"

namespace rampage {

// A soldier at a post: fires once at the player's animal when it has stayed
// within range, not running, for 2 seconds of play; the shot drops the game
// into slow motion and ends the run with "over" 2 game seconds later.
class Soldier_Fire : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> Wolf_;         // the target model, with the clips "Run" and "2LegsDeath"
  gm::Ref<gm::SceneObject> player;        // carries the Gorrila movement
  gm::Ref<gm::SceneObject> wolf_mesh;     // faced when firing
  gm::Ref<gm::SceneObject> cube;          // the muzzle
  gm::Ref<gm::SceneObject> actual_Bulet;  // bullet template, its renderer off
  gm::Ref<gm::SceneObject> bulet_move_to;
  gm::Ref<gm::Camera> cam1;      // the main camera
  gm::Ref<gm::Camera> cam2;      // the close-up camera
  float radius_player = 5.0f;    // world units
  float distance_player = 0.0f;  // measured on the last frame
  float chek = 0.0f;             // 1 once fired; a soldier set to anything but 0 never fires

  static constexpr float kAimSeconds = 2.0f;         // of play in range, scaled
  static constexpr float kSecondsToGameOver = 2.0f;  // scaled: 10 real seconds in the shot's slow motion
  static constexpr float kShotTimeScale = 0.2f;
  static constexpr float kBulletFlightSeconds = 0.5f;
  static constexpr float kCloseUpSeconds = 5.0f;  // a touch's close-up lasts as long as an attack's

  void onFrame() override;
  void onContactBegin(const gm::Contact& contact) override;

  gm::ResumableTask pendingShot();
  void fire();
  gm::ResumableTask gameOverAfterShot();
  gm::ResumableTask closeUpEnd();

  bool isAiming() const;
  auto references() { return std::tie(Wolf_, player, wolf_mesh, cube, actual_Bulet, bulet_move_to, cam1, cam2); }
  void onCloned() override;

 private:
  bool targetRuns() const;
  void shootBullet();
  bool gorillaKilled() const;

  gm::TaskHandle shot;
};

}  // namespace rampage
