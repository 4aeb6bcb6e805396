/*
 * Runs a hunt animal as a cycle of waits: a walk to a path node ends in Idle once arrived() holds,
 * and the idle wait starts the next walk. A blow enters through ReduceHealth, which breaks into
 * the cycle with Attack or Idle and then takes off the health. Attack leads back through attackEnd
 * to Idle, while Death ends the cycle. The parts are looked up on the first frame, and most uses
 * test them for null, so an animal without a sound or animator still works.
 */
#include "hunt/AnimalController.h"

#include <algorithm>
#include <string>

#include "hunt/CoroutineStatic.h"
#include "hunt/HuntRoles.h"
#include "hunt/KvTrigger.h"
#include "hunt/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Kelvo {
namespace {

glm::vec2 ground(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

void AnimalController::onFirstFrame() {
  findParts();
  registerHitColliders();
  StartPatrolling();
}

void AnimalController::onDisable() {
  stopAllTasks();
  cancelInvokes();
}

void AnimalController::StartPatrolling() {
  if (!pathReady()) {
    // A one-node path would redraw for ever; an unfilled one has nothing to draw.
    gm::Log::error("Animal " + name() + " needs a path of at least two nodes; it stays idle");
    SetSpeed(0.0f);
    return;
  }
  const int last = static_cast<int>(path->nodes.size()) - 1;
  // Redraws until the node differs from the current one, which ends only because pathReady()
  // ensured two nodes. As currentNode starts at 0 by default, the first walk never picks node 0.
  int next = currentNode;
  while (next == currentNode) next = gm::Random::range(0, last);
  currentNode = next;
  gm::SceneObject* node = path->nodes[static_cast<std::size_t>(currentNode)].get();
  if (node == nullptr) {
    gm::Log::error("Animal " + name() + " drew a path node that no longer exists; it stays idle");
    SetSpeed(0.0f);
    return;
  }
  TargetSet(node->transform().position());
  CoroutineStatic::AfterWait(
      *this, [this] { Idle(); }, [this] { return arrived(); });
}

void AnimalController::TargetSet(const glm::vec3& target) {
  if (m_AIAgent) m_AIAgent->setDestination(target);
  RandomSpeed();
}

// With the default maxSpeed of 3, this draws from 1.5 to 3, so the animator's "speed" lies between
// 0.5 and 1.
void AnimalController::RandomSpeed() { SetSpeed(gm::Random::range(maxSpeed * 0.5f, maxSpeed)); }

void AnimalController::SetSpeed(float currnetspeed) {
  if (m_AIAgent) m_AIAgent->speed = currnetspeed;
  // The animator gets a share of maxSpeed, not units per second: 1.5 of 3 gives 0.5. A maxSpeed of
  // zero gives 0 instead of a division by zero.
  if (anim) anim->setFloat("speed", maxSpeed > 0.0f ? std::clamp(currnetspeed / maxSpeed, 0.0f, 1.0f) : 0.0f);
}

void AnimalController::Idle() {
  if (gm::Random::range(0, 4) == 0 && m_sound) m_sound->play();
  SetSpeed(0.0f);
  if (m_Rigidbody) m_Rigidbody->setVelocity(glm::vec3(0.0f));
  CoroutineStatic::AfterWait(
      *this, [this] { StartPatrolling(); }, kIdleRealSeconds, true);
}

void AnimalController::Attack() {
  stopAllTasks();
  faceThePlayer();
  if (anim) {
    anim->setBool("IsIdle", false);
    anim->setFloat("EAIndex", 1.0f);
  }
  if (m_sound) m_sound->play();
  CoroutineStatic::AfterWait(
      *this, [this] { attackEnd(); }, kAttackRealSeconds, true);
}

void AnimalController::ReduceHealth(float power) {
  if (m_AIAgent) m_AIAgent->stop();
  if (m_Rigidbody) m_Rigidbody->setVelocity(glm::vec3(0.0f));
  if (isDead) return;
  if (m_IsAttacker) {
    Attack();
  } else {
    Idle();
  }
  health -= power;
  // The limit is 1, not 0: health 10 less a blow of 9.5 leaves 0.5, which kills.
  if (health < 1.0f) Death();
}

void AnimalController::Death() {
  // isDead guards the report: one trigger batch can hold several blows.
  if (isDead) return;
  isDead = true;
  // ReduceHealth starts Attack or Idle before it calls Death, so a killing blow gets here with a
  // follow-up just queued, which must not set the body walking again.
  stopAllTasks();
  if (m_Rigidbody) m_Rigidbody->setIsKinematic(true);
  if (anim) {
    anim->setBool("IsIdle", true);
    anim->setBool("isDeath", true);
  }
  HuntRoles::UpdateResult(myType);
  engine().destroy(sceneObject(), kRemoveSeconds);
}

void AnimalController::OnHitColliderHit(gm::Collider& col) {
  // The body lies there for seconds before it is removed; it must not bite.
  if (isDead) return;
  if (PlayerController* player = col.sceneObject().getComponent<PlayerController>()) player->ReduceHealth(HitPower);
}

void AnimalController::findParts() {
  m_AIAgent = getComponent<gm::NavAgent>();
  anim = getComponent<gm::Animator>();
  m_sound = getComponent<gm::AudioSource>();
  m_Rigidbody = getComponent<gm::Rigidbody>();
}

void AnimalController::registerHitColliders() {
  for (const auto& collider : HitColliders) {
    if (gm::Collider* c = collider.get())
      KvTrigger::OnTriggerEnter(*c, [this](gm::Collider& col) { OnHitColliderHit(col); });
  }
}

bool AnimalController::pathReady() const { return path && path->nodes.size() >= 2; }

bool AnimalController::arrived() const {
  if (!pathReady() || currentNode < 0 || currentNode >= static_cast<int>(path->nodes.size())) return false;
  const gm::SceneObject* node = path->nodes[static_cast<std::size_t>(currentNode)].get();
  // Height is left out, so a node above or below the animal's origin still counts as reached.
  return node != nullptr &&
         glm::distance(ground(transform().position()), ground(node->transform().position())) < kArrivalDistance;
}

void AnimalController::faceThePlayer() {
  const std::optional<glm::vec3> player = HuntRoles::playerPosition();
  if (!player) {
    gm::Log::debug("Animal " + name() + " has no player animal to turn to");
    return;
  }
  glm::vec3 target = *player;
  // Taking the animal's own height keeps it upright as it turns.
  target.y = transform().position().y;
  // Straight above or below the player there is no direction to face, so the animal keeps its
  // turn.
  if (glm::length(ground(target - transform().position())) < 1e-4f) return;
  transform().lookAt(target);
}

void AnimalController::attackEnd() {
  if (anim) anim->setBool("IsIdle", true);
  Idle();
}

}  // namespace Kelvo
