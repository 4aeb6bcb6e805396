/*
 * Watches the distance to Wolf_ each frame and keeps one aiming task alive while the target stays
 * near and is not running. If that task outlasts its wait it calls fire, which sets chek, slows
 * time and starts the task that stores the outcome and loads the results scene. A touch from an
 * object tagged "Goat" separately switches to the close-up camera, and chek also tells that path
 * whether to switch back.
 */
#include "rampage_levels/Soldier_Fire.h"

#include "platform/animation/Animation.h"
#include "platform/animation/TweenArgs.h"
#include "platform/animation/TweenFacility.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Captions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/tasks/Waits.h"
#include "rampage/Gorrila.h"
#include "rampage_levels/PlayClock.h"

namespace rampage {

void Soldier_Fire::onFrame() {
  if (!Wolf_) return;
  distance_player = glm::distance(transform().position(), Wolf_->transform().position());
  // The comparison is strict, so with a radius of 5 a target at exactly 5 is out of range.
  if (distance_player < radius_player && !targetRuns()) {
    if (!isAiming()) {
      if (chek == 0.0f) gm::Captions::say("A soldier takes aim");  // one that has fired aims on in silence
      shot = startTask(pendingShot());
    }
    return;
  }
  if (!isAiming()) return;
  // Stopping the task drops the time already counted: after 1.9 seconds of aiming, a single frame
  // of running means the full 2 seconds again.
  stopTask(shot);
  shot = {};
}

void Soldier_Fire::onContactBegin(const gm::Contact& contact) {
  const gm::SceneObject* other = contact.sceneObject.get();
  if (other == nullptr || !other->compareTag("Goat")) return;
  gm::Log::debug("okkkkkkkkkkkk");
  if (cam2) cam2->setEnabled(true);
  if (cam1) cam1->setEnabled(false);
  startTask(closeUpEnd());
}

gm::ResumableTask Soldier_Fire::pendingShot() {
  co_await PlayClock::waitPlaying(kAimSeconds);
  // onFrame keeps restarting this task while the target stays in range, even after the shot, so
  // this test is what holds the soldier to one shot.
  if (chek == 0.0f) fire();
}

void Soldier_Fire::fire() {
  if (auto* source = getComponent<gm::AudioSource>()) source->play();
  gm::Captions::say("Gunshot");
  if (auto* animation = getComponent<gm::Animation>()) animation->play("FireReady_squat");
  if (player) {
    if (auto* movement = player->getComponent<Gorrila>()) movement->killForGood();
  }
  if (wolf_mesh) transform().lookAt(wolf_mesh->transform());
  shootBullet();
  chek = 1.0f;
  if (Wolf_) {
    if (auto* animation = Wolf_->getComponent<gm::Animation>()) animation->play("2LegsDeath");
  }
  gm::Time::setTimeScale(kShotTimeScale);
  startTask(gameOverAfterShot());
}

gm::ResumableTask Soldier_Fire::gameOverAfterShot() {
  co_await gm::waitSeconds(kSecondsToGameOver);
  // GameOverScript reads this key on its first frame and treats "over" like "Crash", so it is set
  // before the load.
  gm::PreferenceStore::setString("GameOver", "over");
  gm::PreferenceStore::save();
  engine().scenes().loadScene("Game Over");
}

// The view comes back to the main camera unless the gorilla has been killed
// meanwhile, whose death stays in view.
gm::ResumableTask Soldier_Fire::closeUpEnd() {
  co_await gm::waitSeconds(kCloseUpSeconds);
  if (gorillaKilled()) co_return;
  if (cam2) cam2->setEnabled(false);
  if (cam1) cam1->setEnabled(true);
}

bool Soldier_Fire::isAiming() const { return shot.valid() && engine().tasks().isRunning(shot); }

// A clone begins without a task, so isAiming is false until its own onFrame starts one.
void Soldier_Fire::onCloned() { shot = {}; }

// Needs Wolf_ set, which onFrame checks first; a target without an Animation counts as not running
// and can be shot.
bool Soldier_Fire::targetRuns() const {
  const auto* animation = Wolf_->getComponent<gm::Animation>();
  return animation != nullptr && animation->isPlaying("Run");
}

void Soldier_Fire::shootBullet() {
  if (!actual_Bulet || !cube) return;
  const gm::Transform& muzzle = cube->transform();
  gm::SceneObject& bullet = engine().instantiate(*actual_Bulet, muzzle.position(), muzzle.rotation());
  if (auto* renderer = bullet.getComponent<gm::Renderer>()) renderer->setEnabled(true);
  if (bulet_move_to) {
    const glm::vec3 to = bulet_move_to->transform().position();
    gm::TweenFacility::moveTo(bullet, gm::TweenArgs{{"position", gm::TweenValue(to)},
                                                    {"EaseType", gm::TweenValue("linear")},
                                                    {"time", gm::TweenValue(kBulletFlightSeconds)}});
  }
  engine().destroy(bullet, 1.0f);
}

bool Soldier_Fire::gorillaKilled() const {
  const Gorrila* movement = player ? player->getComponent<Gorrila>() : nullptr;
  return chek != 0.0f || (movement != nullptr && movement->isKilled());
}

}  // namespace rampage
