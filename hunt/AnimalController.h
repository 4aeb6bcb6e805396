#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "hunt/AnimalTypes.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "rampage/PathWay.h"

namespace Kelvo {

// An animal of a hunt level: walks between random nodes of its path, idles at
// each, fights back (or stands still) when hit, and reports its kind to the
// level controller when it dies.
class AnimalController : public gm::Behaviour {
 public:
  gm::Ref<gm::NavAgent> m_AIAgent;                  // found on its own object on the first frame
  gm::Ref<gm::Animator> anim;                       // found on the first frame
  gm::Ref<gm::AudioSource> m_sound;                 // found on the first frame
  gm::Ref<gm::Rigidbody> m_Rigidbody;               // found on the first frame
  AnimalTypes myType = AnimalTypes::Deer;           // reported on death
  std::vector<gm::Ref<gm::Collider>> HitColliders;  // trigger volumes touching the player
  gm::Ref<PathWay> path;                            // the nodes it patrols
  float health = 100.0f;                            // dies below 1
  float HitPower = 10.0f;                           // passed to the player per contact
  float maxSpeed = 3.0f;                            // units per second; also scales the "speed" parameter
  bool m_IsAttacker = false;                        // true: turns on the player and attacks when hit
  std::int32_t currentNode = 0;                     // index of the node walked to
  bool isDead = false;

  static constexpr float kArrivalDistance = 0.1f;  // on the ground plane
  static constexpr float kIdleRealSeconds = 20.0f;
  static constexpr float kAttackRealSeconds = 1.5f;
  static constexpr float kRemoveSeconds = 10.0f;  // scaled, after death

  void onFirstFrame() override;
  void onDisable() override;

  void StartPatrolling();
  void TargetSet(const glm::vec3& target);
  void RandomSpeed();
  void SetSpeed(float currnetspeed);
  void Idle();
  void Attack();
  void ReduceHealth(float power);
  void Death();
  void OnHitColliderHit(gm::Collider& col);

  auto references() { return std::tie(m_AIAgent, anim, m_sound, m_Rigidbody, HitColliders, path); }

 private:
  void findParts();
  void registerHitColliders();
  bool pathReady() const;
  bool arrived() const;
  void faceThePlayer();
  void attackEnd();
};

}  // namespace Kelvo
