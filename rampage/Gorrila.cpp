/*
 * Drives the gorilla from onFrame in a fixed order: nearby animals react, the stick sets the
 * speed, the time scale recovers, the body moves and turns, a jump may start, gravity acts, a clip
 * is chosen and the ground is tested for water. Animals and water both write the global time
 * scale, so the order decides which value holds. The jump button and the Jump input meet in
 * jump(), which sets the vertical speed that fall() wears down and chooseAnimation() reads.
 */
#include "rampage/Gorrila.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "rampage/Way_Points.h"

namespace rampage {

namespace {

constexpr float kAwarenessRadius = 15.0f;  // world units around the model
constexpr float kAttackDistance = 8.0f;
constexpr float kNearAnimalTimeScale = 0.8f;
constexpr float kWaterTimeScale = 0.9f;
constexpr float kTimeScaleRecoveryPerFrame = 0.03f;
constexpr float kFallAcceleration = 13.0f;  // units per second per second
constexpr float kCrossFadeSeconds = 0.3f;
const glm::vec3 kJumpForce(0.0f, 5000.0f, 0.0f);

void setFollowing(gm::SceneObject& animal, bool follow) {
  if (auto* follower = animal.getComponent<Way_Points>()) follower->setEnabled(follow);
}

void playClip(gm::SceneObject& animal, const std::string& clip) {
  if (clip.empty()) return;
  if (auto* animation = animal.getComponent<gm::Animation>()) animation->play(clip);
}

}  // namespace

void Gorrila::onFirstFrame() {
  moveJoystick = moveJoystickObject ? moveJoystickObject->getComponent<JoyStick>() : nullptr;
  character = getComponent<gm::CharacterController>();
  if (gm::SceneObject* button = engine().find("JumpButton")) jumpButton = button->getComponent<DialogButton>();
  if (jumpButton) {
    jumpButton->TouchDown_Click_Event.add(this, &Gorrila::JumbButton_OnClick);
  } else {
    gm::Log::error("Gorrila: no \"JumpButton\" with a DialogButton in the scene; the jump button does nothing");
  }
  // Masked like a shift count, so an unknown layer (-1) gives the top bit, not undefined behaviour.
  const int layer = gm::Layers::layerFromName("ShipsLayer");
  enemyLayer = static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u));
  // Keeps the animals tagged at the start, so calmAllAnimals can still reach those outside the
  // awareness sphere, even after they lose the tag.
  for (gm::SceneObject* animal : engine().findAllWithTag("Enemy")) List_of_Animals.emplace_back(animal);
  if (!moveJoystick) gm::Log::error("Gorrila: moveJoystickObject has no JoyStick; the gorilla stands still");
  if (!GorrilaObject) gm::Log::error("Gorrila: no GorrilaObject model set in the scene; the gorilla stands still");
}

void Gorrila::onFrame() {
  if (!moveJoystick || !GorrilaObject) return;  // set-up error, reported on the first frame
  reactToAnimals();
  const glm::vec3 stick = moveJoystick->GetPosition();
  // The larger axis sets the speed, not the stick's length: a stick at (0.6, -0.3) gives 5 * 0.6 =
  // 3 units per second, and moveAndTurn makes it -3 because y is negative.
  finalSpeed = speed * std::max(std::abs(stick.x), std::abs(stick.y));
  recoverTimeScale();
  moveAndTurn(stick);
  if (gm::Input::getButtonDown("Jump")) jump();
  fall();
  chooseAnimation(stick);
  // Comes last, so over water the frame ends at 0.9 even if an animal had just slowed it to 0.8;
  // the next frame's recovery starts from there.
  RayCastWater_Colision();
}

void Gorrila::onDestroy() {
  // The event was given a pointer to this object, so the handler must be taken off before the
  // object goes.
  if (jumpButton) jumpButton->TouchDown_Click_Event.remove(this, &Gorrila::JumbButton_OnClick);
}

void Gorrila::JumbButton_OnClick(gm::SceneObject& sender) {
  (void)sender;
  if (!moveJoystick || !moveJoystick->joystickEnabled) return;
  jump();
}

void Gorrila::killForGood() {
  killed = true;
  setEnabled(false);
}

void Gorrila::enableUnlessKilled() {
  if (!killed) setEnabled(true);
}

// Tests only the first thing the ray meets within 6 units, so an untagged object in front hides an
// enemy behind it. A true result tells chooseAnimation to leave Run out for this frame.
bool Gorrila::CheckRaycasting() {
  // The offset is along the world's x axis, whatever the gorilla's facing.
  const glm::vec3 origin = transform().position() + glm::vec3(-5.0f, 2.0f, 0.0f);
  if (!castRay(origin, transform().forward(), 6.0f)) return false;
  const gm::SceneObject* struck = hit.sceneObject();
  if (struck == nullptr || (!struck->compareTag("Hurdle") && !struck->compareTag("Enemy"))) return false;
  if (gm::Animation* animation = modelAnimation()) animation->play("Attack");
  return true;
}

bool Gorrila::RayCastWater_Colision() {
  const glm::vec3 origin = transform().position() + glm::vec3(0.0f, 0.45f, 0.0f);
  if (!castRay(origin, -transform().up(), 2.5f)) return false;
  const gm::SceneObject* struck = hit.sceneObject();
  if (struck == nullptr || !struck->compareTag("water")) return false;
  gm::Time::setTimeScale(kWaterTimeScale);
  return true;
}

namespace {

struct AnimalClip {
  std::string animal;
  std::string clip;
};

// References into these tables keep the per-frame reactions free of string copies.
const std::string& clipFrom(const std::vector<AnimalClip>& rows, const std::string& animalName) {
  // The result is a reference, so the no-match case needs a string that outlives the call; callers
  // test it with empty().
  static const std::string none;
  for (const AnimalClip& row : rows) {
    if (row.animal == animalName) return row.clip;
  }
  return none;
}

const std::vector<AnimalClip>& idleClips() {
  static const std::vector<AnimalClip> rows{
      {"LION", "idle"},          {"Deer new2", "Eating"},     {"BEAR", "4LegsRoar"},
      {"Wolf", "Rest"},          {"HIPPOPOTAMUS", "idle2"},   {"cheetahh", "Fight Idle"},
      {"panther", "Fight Idle"}, {"ZEBRA", "idleLookAround"}, {"ELEPHANT", "idleEat"}};
  return rows;
}

const std::vector<AnimalClip>& attackClips() {
  static const std::vector<AnimalClip> rows{{"LION", "jumpAttack"},  {"BEAR", "2LegsClawsAttackL"},
                                            {"Wolf", "Attack Jump"}, {"HIPPOPOTAMUS", "bite"},
                                            {"cheetahh", "Attack"},  {"panther", "Attack"}};
  return rows;
}

}  // namespace

const std::string& Gorrila::idleClipFor(const std::string& animalName) { return clipFrom(idleClips(), animalName); }

const std::string& Gorrila::attackClipFor(const std::string& animalName) { return clipFrom(attackClips(), animalName); }

void Gorrila::reactToAnimals() {
  const glm::vec3 centre = GorrilaObject->transform().position();
  gm::Physics::overlapSphere(centre, kAwarenessRadius, nearbyAnimals_, enemyLayer);
  // Calming happens only when nobody is near: with one animal inside the sphere, those outside
  // keep their last state.
  if (nearbyAnimals_.empty()) {
    calmAllAnimals();
    return;
  }
  for (gm::Collider* collider : nearbyAnimals_) {
    gm::SceneObject& animal = collider->sceneObject();
    reactToAnimalNear(animal, glm::distance(animal.transform().position(), centre));
  }
}

void Gorrila::calmAllAnimals() {
  for (const auto& ref : List_of_Animals) {
    gm::SceneObject* animal = ref.get();
    if (animal == nullptr) continue;  // removed from the scene since the start
    setFollowing(*animal, false);
    // Dead animals have been untagged and stay silent.
    if (animal->compareTag("Enemy")) playClip(*animal, idleClipFor(animal->name()));
  }
}

// Closer than 8 units, a tagged animal with an attack clip stops, turns and attacks; farther out a
// tagged one follows its path. The slow-down comes before the tag and clip tests, so a ZEBRA at 5
// units slows the game but otherwise carries on as it was.
void Gorrila::reactToAnimalNear(gm::SceneObject& animal, float distance) {
  if (distance < kAttackDistance) {
    gm::Time::setTimeScale(kNearAnimalTimeScale);
    const std::string& attack = attackClipFor(animal.name());
    if (!animal.compareTag("Enemy") || attack.empty()) return;
    setFollowing(animal, false);
    animal.transform().lookAt(GorrilaObject->transform());
    playClip(animal, attack);
  } else if (animal.compareTag("Enemy")) {
    setFollowing(animal, true);
  }
}

// Runs right after the animals react, so beside one 0.8 becomes 0.83 in the same frame. Once clear
// of them the scale climbs by 0.03 a frame, and min stops it at exactly 1.0.
void Gorrila::recoverTimeScale() {
  const float scale = gm::Time::timeScale();
  if (scale < 1.0f) gm::Time::setTimeScale(std::min(scale + kTimeScaleRecoveryPerFrame, 1.0f));
}

void Gorrila::moveAndTurn(const glm::vec3& stick) {
  const glm::vec3 forward = transform().forward();
  // p.y = 0 counts as forward: a sideways stick walks forward while turning.
  const float along = stick.y < 0.0f ? -finalSpeed : finalSpeed;
  if (character) character->simpleMove(forward * along);
  transform().rotate(glm::vec3(0.0f, 1.0f, 0.0f), stick.x, gm::Space::Self);
}

void Gorrila::jump() {
  moveDirection.y = jumpSpeed;
  // The button handler checks only the joystick, so the model may still be unset here.
  if (auto* body = GorrilaObject ? GorrilaObject->getComponent<gm::Rigidbody>() : nullptr) body->addForce(kJumpForce);
  if (gm::Animation* animation = modelAnimation()) animation->crossFade("Jump", kCrossFadeSeconds);
}

void Gorrila::fall() {
  const float dt = gm::Time::deltaTime();
  // The speed changes before the move: with y = 1 and dt = 0.02 it drops to 0.74, and the step is
  // 0.0148 units up.
  moveDirection.y -= kFallAcceleration * dt;
  if (character) character->move(moveDirection * dt);
}

void Gorrila::chooseAnimation(const glm::vec3& stick) {
  gm::Animation* animation = modelAnimation();
  if (animation == nullptr) return;
  const float forwardInput = std::abs(stick.y);
  // While a jump still rises, no walk, run or idle clip may replace Jump; with jumpSpeed 1 that
  // lasts about 1 / 13 = 0.077 seconds.
  const bool notRising = moveDirection.y <= 0.0f;
  // Only y picks the clip, in either direction: 0.3 walks, 0.5 or -0.7 runs, 0 idles.
  if (stick.y != 0.0f && forwardInput < 0.5f && notRising) animation->crossFade("Walk", kCrossFadeSeconds);
  if (forwardInput >= 0.5f) {
    (*animation)["Run"].speed = 1.0f;
    if (notRising && !CheckRaycasting()) animation->crossFade("Run", kCrossFadeSeconds);
  } else if (stick.y == 0.0f && notRising) {
    animation->crossFade("Fight Idle", kCrossFadeSeconds);
  }
}

gm::Animation* Gorrila::modelAnimation() const {
  return GorrilaObject ? GorrilaObject->getComponent<gm::Animation>() : nullptr;
}

bool Gorrila::castRay(const glm::vec3& origin, const glm::vec3& direction, float length) {
  const auto nearest = gm::Physics::raycast(origin, direction, length);
  if (!nearest) return false;
  // Written only on a strike, so after a miss it still holds an older one; callers must test the
  // result first.
  hit = *nearest;
  return true;
}

}  // namespace rampage
