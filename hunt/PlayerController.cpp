/*
 * Steers the player's animal, turning input, trigger hits and timers into motion, blows and death.
 * Movement runs in the physics step, while hits arrive through callbacks registered on the hit
 * colliders in the first frame. Both depend on isAttacking, which holds movement back and lets
 * blows land until a delayed step clears it. The fill of HealthBar, not the health field, decides
 * when the animal dies. Death drops the pending end steps and asks for a revive; Revive then runs
 * those steps itself.
 */
#include "hunt/PlayerController.h"

#include <algorithm>

#include "hunt/AnimalController.h"
#include "hunt/CoroutineStatic.h"
#include "hunt/HuntRoles.h"
#include "hunt/KvTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Kelvo {
namespace {

// Dropping y before measuring keeps a tilted camera from slowing or lifting the movement: (0.6,
// -0.8, 0) becomes (1, 0, 0). A vector pointing straight up or down gives zero instead of a
// division by zero.
glm::vec3 flatNormalised(glm::vec3 v) {
  v.y = 0.0f;
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void PlayerController::onFirstFrame() {
  maxHealth = health;
  findParts();
  registerHitColliders();
  if (m_Rigidbody) m_Rigidbody->setVelocity(glm::vec3(0.0f));
}

void PlayerController::onPhysicsStep() {
  if (isAttacking) return;
  const float h = gm::Input::getAxis("Horizontal");
  const float v = gm::Input::getAxis("Vertical");
  if (m_Cam) m_CamForward = flatNormalised(m_Cam->transform().forward());
  const glm::vec3 move = v * m_CamForward + h * cameraRight();
  const float length = glm::length(move);
  const float step = gm::Time::fixedDeltaTime();
  if (length > 1e-6f && m_Rigidbody) {
    // Dividing by length keeps diagonals from being faster: axes of 1 and 1 give a length of about
    // 1.41, yet the animal still covers speed * step, which is 2 units at speed 100 and a step of
    // 0.02 s.
    m_Rigidbody->movePosition(m_Rigidbody->position() + move / length * step * speed);
  }
  if (h != 0.0f) transform().rotate(glm::vec3(0.0f, 1.0f, 0.0f), h * kTurnDegreesPerSecond * step, gm::Space::Self);
  if (anim) anim->setFloat("speed", std::clamp(length, 0.0f, 1.0f));
}

void PlayerController::onDisable() {
  stopAllTasks();
  cancelInvokes();
}

void PlayerController::Attack() {
  if (isAttacking) return;
  isAttacking = true;
  if (m_sound) m_sound->play();
  if (anim) {
    anim->setBool("IsIdle", false);
    anim->setFloat("EAIndex", static_cast<float>(gm::Random::range(0, 1)));
  }
  // endAttack clears isAttacking after kAttackSeconds; the early return above keeps repeated calls
  // from stacking such timers.
  CoroutineStatic::AfterWait(
      *this, [this] { endAttack(); }, kAttackSeconds, false);
}

void PlayerController::PlayRoarAnim() {
  isAttacking = true;
  if (m_sound) m_sound->play();
  if (anim) {
    anim->setBool("IsIdle", true);
    anim->setBool("isWin", true);
  }
  if (RoarCam) RoarCam->setActive(true);
  CoroutineStatic::AfterWait(
      *this, [this] { endRoar(); }, kRoarSeconds, false);
}

void PlayerController::ReduceHealth(float power) {
  (void)power;  // every blow takes the same step off the bar
  if (m_Rigidbody) m_Rigidbody->setVelocity(glm::vec3(0.0f));
  // Blows on an empty bar would ask for the revive offer again and again.
  if (dead) return;
  if (!HealthBar) {
    gm::Log::error("The player animal has no health bar to take the blow on");
    return;
  }
  // Each blow takes 0.005 off the fill, so a full bar of 1 lasts about 200 blows.
  HealthBar->setFillAmount(HealthBar->fillAmount - kHealthStepPerHit);
  if (HealthBar->fillAmount <= 0.0f) Death();
}

void PlayerController::Death() {
  stopAllTasks();
  // Set before the revive offer, so that a Revive made during that call is not overwritten
  // afterwards.
  dead = true;
  if (anim) anim->setBool("isDeath", true);
  HuntRoles::WatchVideoForHealth();
}

void PlayerController::Revive() {
  // A death cancels the end step of an attack or a roar; without this the
  // revived animal could never move, attack or leave the roar camera again.
  endAttack();
  endRoar();
  dead = false;
  if (anim) anim->setBool("isDeath", false);
  health = maxHealth;
  if (HealthBar) HealthBar->setFillAmount(1.0f);
}

void PlayerController::OnHitColliderHit(gm::Collider& col) {
  // Touches are reported outside attacks too; only those made while attacking or roaring do
  // damage.
  if (!isAttacking) return;
  if (AnimalController* animal = col.sceneObject().getComponent<AnimalController>()) animal->ReduceHealth(HitPower);
}

void PlayerController::findParts() {
  anim = getComponent<gm::Animator>();
  m_Rigidbody = getComponent<gm::Rigidbody>();
  m_sound = getComponent<gm::AudioSource>();
  if (gm::Camera* camera = gm::Camera::main()) m_Cam = &camera->sceneObject();
  if (!m_Cam) gm::Log::error("The player animal found no main camera; it moves along the world axes");
}

void PlayerController::registerHitColliders() {
  for (const auto& collider : HitColliders) {
    if (gm::Collider* c = collider.get())
      KvTrigger::OnTriggerEnter(*c, [this](gm::Collider& col) { OnHitColliderHit(col); });
  }
}

glm::vec3 PlayerController::cameraRight() const {
  return m_Cam ? flatNormalised(m_Cam->transform().right()) : glm::vec3(1.0f, 0.0f, 0.0f);
}

void PlayerController::endAttack() {
  if (anim) anim->setBool("IsIdle", true);
  isAttacking = false;
}

void PlayerController::endRoar() {
  if (anim) anim->setBool("isWin", false);
  if (RoarCam) RoarCam->setActive(false);
  isAttacking = false;
}

}  // namespace Kelvo
