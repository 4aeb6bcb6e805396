/*
 * Turns one physics contact into everything that follows a hit. onContactBegin checks the
 * collider's tag, then goes through three steps: an enemy starts the close-up, a collider other
 * than the last one is scored and announced, and an accepted collider gets its death clip if its
 * name has one. The close-up switches cameras and stops Gorrila's movement at once, and a task
 * undoes both after a wait. The score and the last hit object are kept from one contact to the
 * next.
 */
#include "rampage/GorrilaCollisionScript.h"

#include <cmath>
#include <random>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/TweenFacility.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Contact.h"
#include "platform/render/TextMesh.h"
#include "platform/tasks/Waits.h"
#include "rampage/BreakableProp.h"
#include "rampage/CameraShake.h"
#include "rampage/Gorrila.h"
#include "rampage/HitFlash.h"
#include "rampage/PointsTable.h"
#include "rampage/SceneQueries.h"
#include "rampage/Way_Points.h"

namespace rampage {

namespace {

constexpr float kCloseUpSeconds = 5.0f;    // scaled time the attack close-up lasts
constexpr float kPopupLifeSeconds = 2.0f;  // scaled time until a popup is removed
constexpr float kPropShake = 0.6f;         // a prop breaking shakes the view less than a kill
constexpr float kAnimalShake = 1.0f;

// Shared by the filter and the close-up test, so a tag added here passes both.
bool isEnemyTag(const std::string& tag) { return tag == "Enemy" || tag == "gorila_Enemy"; }

// 1.0 to 9.0 with both ends included, over ten.
float randomDrift() {
  // The game's seeded source, so a seeded or replayed run drifts its popups the same.
  return std::uniform_real_distribution<float>(1.0f, std::nextafter(9.0f, 10.0f))(gm::Random::source()) / 10.0f;
}

// Stops the animal's path and its clips, then plays its death clip at the given speed.
void standardDeath(gm::SceneObject& animal, const std::string& clip, float speed) {
  if (auto* follower = animal.getComponent<Way_Points>()) follower->setEnabled(false);
  auto* animation = animal.getComponent<gm::Animation>();
  if (animation == nullptr) return;
  animation->stop();
  animation->play(clip);
  (*animation)[clip].speed = speed;
}

// Unlike standardDeath, leaves Way_Points alone. Half speed doubles the time: a 2-second clip
// lasts 4.
void deathInPlace(gm::SceneObject& animal, const std::string& clip) {
  auto* animation = animal.getComponent<gm::Animation>();
  if (animation == nullptr) return;
  animation->stop();
  animation->play(clip);
  (*animation)[clip].speed = 0.5f;
}

}  // namespace

void GorrilaCollisionScript::onContactBegin(const gm::Contact& contact) {
  gm::SceneObject* body = contact.bodyObject();
  gm::SceneObject* colliderObject = contact.sceneObject.get();
  if (body == nullptr || colliderObject == nullptr) return;  // gone while the step ran
  gm::Log::debug("colision detected" + body->name());
  if (!passesFilter(colliderObject->tag())) return;
  if (isEnemyTag(colliderObject->tag())) reactToEnemy(*colliderObject, *body);
  gm::Log::debug("ParentOfCollionedOnbject :" + SceneQueries::parentNameOf(*body));
  // Remembers one object only: hits on A, A, B, A are announced three times. playDeath stays
  // outside the test and runs for each accepted contact.
  if (lastHitObject.get() != colliderObject) announceNewHit(*colliderObject, *body);
  playDeath(*colliderObject);
}

void GorrilaCollisionScript::goatCollidedWithObjectType(const std::string& tag) { PointsTable::lookup(tag, score); }

void GorrilaCollisionScript::DisplayTextOnCollision() {
  if (!scoreObject) {
    gm::Log::error("GorrilaCollisionScript: no scoreObject popup template set in the scene");
    return;
  }
  const gm::Transform& from = scoreObject->transform();
  gm::SceneObject& popup = engine().instantiate(*scoreObject, from.position(), from.rotation());
  if (auto* text = popup.getComponent<gm::TextMesh>()) {
    // The template may be hidden, so the copy's text is switched on here.
    text->setEnabled(true);
    text->text = std::to_string(score);
  }
  const glm::vec3 at = popup.transform().position();
  gm::TweenSettings grow;
  grow.time = 0.3f;
  grow.easeType = gm::EaseType::EaseOutBack;
  gm::TweenFacility::scaleTo(popup, gm::TweenVector(0.4f, 0.4f), grow);
  gm::TweenSettings rise;
  rise.time = 1.0f;
  rise.easeType = gm::EaseType::EaseOutBack;
  // A popup at x 3, y 2 with a drift of 0.4 ends at x 3.4, y 3. The drift lies between 0.1 and
  // 0.9, so the popup leans towards positive x.
  gm::TweenFacility::moveTo(popup, gm::TweenVector(at.x + randomDrift(), at.y + 1.0f), rise);
  gm::TweenSettings fade;
  fade.time = 1.0f;
  gm::TweenFacility::fadeTo(popup, 0.0f, fade);
  // The longest tween takes 1 second, so all three are over before the copy goes at 2.
  engine().destroy(popup, kPopupLifeSeconds);
}

gm::ResumableTask GorrilaCollisionScript::Collision_Cam_Delay() {
  co_await gm::waitSeconds(kCloseUpSeconds);
  if (cam1) cam1->setEnabled(true);
  if (cam2) cam2->setEnabled(false);
  // glm takes w first, so this is the identity rotation: the object ends up aligned with its
  // parent, not back at a remembered angle.
  transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // undoes the look-at
  setMovementEnabled(true);
}

// Hurdle and hunt pass for points and announcement but, not being enemy tags, do not start the
// close-up.
bool GorrilaCollisionScript::passesFilter(const std::string& colliderTag) {
  return colliderTag == "Hurdle" || isEnemyTag(colliderTag) || colliderTag == "hunt";
}

void GorrilaCollisionScript::reactToEnemy(gm::SceneObject& colliderObject, gm::SceneObject& body) {
  transform().lookAt(colliderObject.transform());
  setMovementEnabled(false);
  if (cam1) cam1->setEnabled(false);
  if (cam2) cam2->setEnabled(true);
  // Gorrila's idle and attack reactions also need the Enemy tag, so an untagged animal no longer
  // gets them.
  body.setTag("Untagged");  // the same body no longer passes the filter
  startTask(Collision_Cam_Delay());
  if (auto* animation = getComponent<gm::Animation>()) {
    animation->playQueued("Attack", gm::QueueMode::PlayNow);
    animation->playQueued("Attack Combo In Place", gm::QueueMode::CompleteOthers);
  }
}

void GorrilaCollisionScript::announceNewHit(gm::SceneObject& colliderObject, gm::SceneObject& body) {
  lastHitObject = colliderObject;
  // The points come first because the popup prints score, and the listeners come last, so they can
  // already read the new currentScore.
  goatCollidedWithObjectType(SceneQueries::parentTagOf(body));
  DisplayTextOnCollision();
  showHit(colliderObject);
  GoatCollisionWithObjectType_.invoke(body);
}

// What makes a hit felt: the view shakes, and what was struck flashes or, a prop, breaks apart.
void GorrilaCollisionScript::showHit(gm::SceneObject& struck) {
  auto* prop = struck.getComponent<BreakableProp>();
  CameraShake::shake(prop != nullptr ? kPropShake : kAnimalShake);
  if (prop != nullptr) {
    prop->breakOpen(transform().position());
  } else {
    HitFlash::flash(struck);
  }
}

// Names must match exactly and no two tests share one, so at most one branch runs; an object with
// another name is left as it is. At speed 0.8 a 2-second clip takes 2.5 seconds.
void GorrilaCollisionScript::playDeath(gm::SceneObject& colliderObject) {
  const std::string& name = colliderObject.name();
  if (name == "LION") standardDeath(colliderObject, "death", 0.5f);
  // Needs its own branch because a second clip is queued behind Death; only Death is slowed.
  if (name == "Wolf") {
    if (auto* follower = colliderObject.getComponent<Way_Points>()) follower->setEnabled(false);
    if (auto* animation = colliderObject.getComponent<gm::Animation>()) {
      animation->stop();
      animation->playQueued("Death", gm::QueueMode::PlayNow);
      animation->playQueued("lopp Sleep", gm::QueueMode::CompleteOthers);
      (*animation)["Death"].speed = 0.5f;
    }
  }
  if (name == "Deer new2" || name == "cheetahh" || name == "panther") standardDeath(colliderObject, "Death", 0.5f);
  if (name == "BEAR") standardDeath(colliderObject, "2LegsDeath", 0.5f);
  if (name == "HIPPOPOTAMUS" || name == "ZEBRA" || name == "ELEPHANT") standardDeath(colliderObject, "death", 0.8f);
  if (name == "Gorilla2") deathInPlace(colliderObject, "Death Back");
  if (name == "Gorilla3") deathInPlace(colliderObject, "Death Front");
}

void GorrilaCollisionScript::setMovementEnabled(bool enabled) {
  if (auto* movement = sceneObject().getComponentInParent<Gorrila>()) {
    // A kill while the hold lasted keeps the gorilla down for the rest of the scene.
    if (enabled) {
      movement->enableUnlessKilled();
    } else {
      movement->setEnabled(false);
    }
  }
}

}  // namespace rampage
