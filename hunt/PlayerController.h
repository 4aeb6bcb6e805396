#pragma once
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ui/UiImage.h"

namespace Kelvo {

// The animal the player steers in a hunt level: moves with physics relative
// to the camera from the "Horizontal" and "Vertical" axes, attacks on the
// attack button, hurts the animals its hit colliders touch while attacking,
// loses health on AI blows, roars after each kill and can be revived.
class PlayerController : public gm::Behaviour {
 public:
  gm::Ref<gm::Animator> anim;                       // found on its own object on the first frame
  gm::Ref<gm::Rigidbody> m_Rigidbody;               // found on its own object on the first frame
  gm::Ref<gm::AudioSource> m_sound;                 // the attack and roar sound; found on the first frame
  gm::Ref<gm::SceneObject> RoarCam;                 // camera view switched on during the roar
  gm::Ref<gm::UiImage> HealthBar;                   // fill 0..1 decides death
  std::vector<gm::Ref<gm::Collider>> HitColliders;  // trigger volumes where blows land
  float health = 100.0f;
  float maxHealth = 0.0f;                    // health as it was on the first frame
  float speed = 100.0f;                      // world units per second
  float HitPower = 10.0f;                    // damage per blow to an AI animal
  gm::Ref<gm::SceneObject> m_Cam;            // the main camera, taken on the first frame
  glm::vec3 m_CamForward{0.0f, 0.0f, 1.0f};  // camera forward on the ground, every physics step
  bool isAttacking = false;                  // attacking or roaring: no movement, blows land

  static constexpr float kAttackSeconds = 2.0f;  // scaled
  static constexpr float kRoarSeconds = 3.0f;    // scaled
  static constexpr float kTurnDegreesPerSecond = 45.0f;
  static constexpr float kHealthStepPerHit = 0.005f;

  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onDisable() override;

  void Attack();
  void PlayRoarAnim();
  void ReduceHealth(float power);
  void Death();
  void Revive();
  void OnHitColliderHit(gm::Collider& col);

  bool isDead() const { return dead; }
  auto references() { return std::tie(anim, m_Rigidbody, m_sound, RoarCam, HealthBar, HitColliders, m_Cam); }

 private:
  void findParts();
  void registerHitColliders();
  glm::vec3 cameraRight() const;
  void endAttack();
  void endRoar();

  bool dead = false;  // the bar ran empty and no revive has come yet
};

}  // namespace Kelvo
