/*
 * Plays out the meeting of a hunter and the gorilla, which can end in two ways. Each frame a
 * sphere query raises or clears the alert, and the alert owns one attack task that waits out the
 * play time and then kills. A contact with the gorilla instead sets Hunter_Collision_Chek, which
 * ends the sensing and makes the attack task skip its kill. Both ways switch to the close-up
 * camera, but only the contact starts a task that switches back; the kill leads on to "Game Over".
 */
#include "rampage_levels/HunterScript.h"

#include "platform/audio/Captions.h"

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tasks/Waits.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage/Way_Points.h"
#include "rampage_levels/PlayClock.h"

namespace rampage {

void HunterScript::onFirstFrame() {
  Hunter_Bool = false;
  Hunter_Collision_Chek = 0;
  Animation_Playing = 0;
  taggedHunt = sceneObject().compareTag("hunt");
  const int layer = gm::Layers::layerFromName("ShipsLayer_Hunter");
  senses = layer >= 0;
  // A missing layer must not become bit 31, which is scenery.
  enemyHunter = senses ? gm::Layers::maskOf(layer) : 0;
  if (!senses)
    gm::Log::error("HunterScript: no layer \"ShipsLayer_Hunter\"; the hunter " + sceneObject().name() +
                   " senses nothing");
}

void HunterScript::onFrame() {
  // A contact ends the sensing but does not stop a running attack task, which is why attack()
  // tests the contact flag itself before it kills.
  if (Hunter_Collision_Chek == 1 || !senses) return;
  sense();
}

void HunterScript::onContactBegin(const gm::Contact& contact) {
  gm::Log::debug("ok");
  const gm::SceneObject* other = contact.sceneObject.get();
  // The tag is the one of the scene's start: the gorilla's own handler may have
  // untagged this hunter earlier in the same step.
  if (other == nullptr || other->name() != "Gorilla" || !(taggedHunt || sceneObject().compareTag("hunt"))) return;
  // Movement is only switched off here; cameraReturn() switches it on again after 3 seconds,
  // unless the gorilla has been killed by then.
  if (Gorrila* movement = gorilla()) movement->setEnabled(false);
  switchToCloseUp();
  Hunter_Collision_Chek = 1;
  startTask(cameraReturn());
  if (Gorrila_Object) {
    if (auto* animation = Gorrila_Object->getComponent<gm::Animation>()) animation->play("Attack");
  }
  if (auto* animation = getComponent<gm::Animation>()) {
    animation->stop();
    animation->play("Daying_on_belt");
    (*animation)["Daying_on_belt"].speed = 0.1f;
  }
}

gm::ResumableTask HunterScript::attack() {
  for (;;) {
    if (!Hunter_Bool) {
      // Without this wait the loop would spin without ever giving control back, and nothing could
      // set Hunter_Bool.
      co_await gm::nextFrame();
      continue;
    }
    co_await PlayClock::waitPlaying(kSecondsToKill);
    // Both flags are read again because either can change during the wait. The loop then goes on,
    // so kill() can be called again while the gorilla stays near.
    if (Hunter_Bool && Hunter_Collision_Chek != 1) kill();
  }
}

void HunterScript::kill() {
  switchToCloseUp();
  Gorrila* movement = gorilla();
  if (movement != nullptr) movement->killForGood();
  // The rest runs at most once per hunter, since the flag is set just below; a repeated call
  // cannot replay the death or start a second game over task.
  if (Animation_Playing == 1 || !Gorrila_Object) return;
  if (auto* animation = Gorrila_Object->getComponent<gm::Animation>()) animation->play("Death Back");
  if (auto* box = Gorrila_Object->getComponent<gm::BoxCollider>()) box->setEnabled(false);
  Animation_Playing = 1;
  if (Blood) {
    const gm::Transform& at = Gorrila_Object->transform();
    engine().destroy(engine().instantiate(*Blood, at.position(), at.rotation()), 1.0f);
  }
  if (auto* animation = getComponent<gm::Animation>()) animation->play("Run");
  if (auto* follower = getComponent<Way_Points>()) follower->setEnabled(true);
  if (auto* box = getComponent<gm::BoxCollider>()) box->setEnabled(false);
  startTask(gameOverAfterKill());
}

gm::ResumableTask HunterScript::gameOverAfterKill() {
  co_await gm::waitSeconds(kSecondsToGameOver);
  gm::PreferenceStore::setString("GameOver", "over");
  gm::PreferenceStore::save();
  engine().scenes().loadScene("Game Over");
}

// A gorilla killed meanwhile (by another hunter or a soldier) stays down, and
// the view stays on its death.
gm::ResumableTask HunterScript::cameraReturn() {
  co_await gm::waitSeconds(kDownedCloseUpSeconds);
  Gorrila* movement = gorilla();
  if (movement != nullptr && movement->isKilled()) co_return;
  if (Cam2) Cam2->setEnabled(false);
  if (CamMain) CamMain->setEnabled(true);
  if (movement != nullptr) movement->setEnabled(true);
}

// An empty handle, as calm() and onCloned() leave it, counts as not attacking.
bool HunterScript::isAttacking() const { return attackTask.valid() && engine().tasks().isRunning(attackTask); }

// A handle taken over from the source object would name the source's task, and the clone's calm()
// could then stop it.
void HunterScript::onCloned() {
  attackTask = {};
  found.clear();
}

// Any collider below 8 units alerts; only when every one found is further does
// the hunter calm down. Nothing found changes nothing.
void HunterScript::sense() {
  const glm::vec3 at = transform().position();
  gm::Physics::overlapSphere(at, kSenseRadius, found, enemyHunter);
  if (found.empty()) return;
  for (const gm::Collider* collider : found) {
    // Measured to the object's position, not to the collider's surface: a wide body whose edge is
    // 7 units away but whose position is 9 away does not alert. Exactly 8 is out of reach too.
    if (glm::distance(collider->sceneObject().transform().position(), at) < kAttackDistance) {
      alert();
      return;
    }
  }
  calm();
}

void HunterScript::alert() {
  // Tested before the flag is set, so the caption comes once per alert and not on every frame of
  // it.
  if (!Hunter_Bool) gm::Captions::say("A hunter has seen you");
  Hunter_Bool = true;
  if (Gorrila_Object) transform().lookAt(Gorrila_Object->transform());
  // One task at a time: starting one on every alerted frame would pile up separate waits, each
  // ending in its own kill.
  if (!isAttacking()) attackTask = startTask(attack());
}

void HunterScript::calm() {
  Hunter_Bool = false;
  if (!isAttacking()) return;
  // Stopping the task discards the time waited so far: after 4 seconds near and one calm frame,
  // the next alert needs the full 5 seconds again.
  stopTask(attackTask);
  attackTask = {};
}

void HunterScript::switchToCloseUp() {
  if (CamMain) CamMain->setEnabled(false);
  if (Cam2) Cam2->setEnabled(true);
}

Gorrila* HunterScript::gorilla() const {
  return Gorrila_Object ? Gorrila_Object->getComponentInParent<Gorrila>() : nullptr;
}

}  // namespace rampage
