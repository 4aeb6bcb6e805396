/*
 * Connects the scene's buttons and the static collision event to their actions: pausing, loading
 * scenes, the chest-beat cutaway, and a sound and caption for hits. onFirstFrame finds the two
 * audio sources and makes the subscriptions; onDisable drops the collision one, while
 * buttonConnections_ holds the buttons' own. Pausing leaves the time scale alone: it sets
 * time_chek and switches the joystick, the dialog and the pause button along with gamePaused, so
 * pauseGame and resumeGame must stay mirror images.
 */
#include "rampage/GamePlay.h"

#include <utility>

#include "platform/audio/Captions.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tasks/Waits.h"
#include "rampage/DialogButton.h"
#include "rampage/Gorrila.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/JoyStick.h"
#include "rampage/SceneQueries.h"
#include "rampage/ScoreScript.h"
#include "state/ObjectivesState.h"

namespace rampage {

void GamePlay::onFirstFrame() {
  // Static, so it survives a scene load: restarting from the pause dialog would otherwise begin
  // with the 1 that pauseGame left.
  time_chek = 0;
  GorrilaCollisionScript::GoatCollisionWithObjectType_.add(this, &GamePlay::goatCollidedWithObjectType);
  subscribeButton(pauseButton, &GamePlay::pauseButtonAction);
  mainAudioSource = camera ? camera->getComponent<gm::AudioSource>() : nullptr;
  secondaryAudioSource = goat ? goat->getComponent<gm::AudioSource>() : nullptr;
  subscribeButton(restartButton, &GamePlay::restartButtonAction);
  subscribeButton(resumeButton, &GamePlay::resumeButtonAction);
  subscribeButton(mainMenuButton, &GamePlay::mainMenuButtonAction);
  subscribeButton(BeetAnimationButton, &GamePlay::BeetAnimationButtonAction);
  checkTutorialOnGamePlayStart();
}

// The collision event outlives the scene: a controller that is gone must not hear it.
void GamePlay::onDisable() {
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(this, &GamePlay::goatCollidedWithObjectType);
}

void GamePlay::pauseButtonAction(gm::SceneObject& sender) {
  (void)sender;
  if (gamePaused) {
    resumeGame();
  } else {
    pauseGame();
  }
}

// The same toggle as the pause button: while paused, gamePaused is true and this resumes.
void GamePlay::resumeButtonAction(gm::SceneObject& sender) { pauseButtonAction(sender); }

void GamePlay::restartButtonAction(gm::SceneObject& sender) {
  (void)sender;
  engine().scenes().loadScene("GamePlay");
}

void GamePlay::mainMenuButtonAction(gm::SceneObject& sender) {
  (void)sender;
  engine().scenes().loadScene("Mainmenu2");
}

void GamePlay::BeetAnimationButtonAction(gm::SceneObject& sender) {
  (void)sender;
  // Whatever is switched here is switched back by AnimationButtonDelay, so the two must change
  // together.
  if (MainCam) MainCam->setEnabled(false);
  if (cam2) cam2->setEnabled(true);
  setMovementEnabled(false);
  if (GorrilaObject) {
    if (auto* animation = GorrilaObject->getComponent<gm::Animation>()) animation->play("Fight Idle 01");
  }
  startTask(AnimationButtonDelay());
}

void GamePlay::goatCollidedWithObjectType(gm::SceneObject& collisionObject) {
  // The common hit sound and the object's own cry use different sources, so both can be heard for
  // one hit.
  if (mainAudioSource) {
    mainAudioSource->clip = wolfHitSound;
    mainAudioSource->play();
  }
  const auto clip = ReturnClipForCollisionObject(collisionObject);
  if (clip && secondaryAudioSource) secondaryAudioSource->playOneShot(clip, 1.0f);
  if (const char* caption = killCaptionOf(collisionObject)) gm::Captions::say(caption);
}

// An animal's cry says the gorilla got it; the words say which.
const char* GamePlay::killCaptionOf(const gm::SceneObject& object) {
  if (getObjectType(object) != CollisionObjectType::animals) return nullptr;
  static constexpr std::pair<const char*, const char*> kKinds[] = {
      {"ZEBRA", "Kill: zebra"},        {"LION", "Kill: lion"},        {"BEAR", "Kill: bear"},
      {"GOAT", "Kill: goat"},          {"cheetahh", "Kill: cheetah"}, {"panther", "Kill: panther"},
      {"HIPPOPOTAMUS", "Kill: hippo"}, {"Deer new2", "Kill: deer"},   {"Wolf", "Kill: wolf"}};
  for (const auto& [name, caption] : kKinds) {
    // The parent's tag decided that this is a kill; the object's own name, matched exactly, only
    // picks the words. An animal not in the table gets the plain "Kill".
    if (object.name() == name) return caption;
  }
  return "Kill";
}

void GamePlay::pauseGame() {
  // Returning here leaves gamePaused false, so the next press tries to pause again.
  if (ObjectivesState::objective_chek != 1) return;  // the objectives dialog still holds the player
  time_chek = 1;
  setJoystickEnabled(false);
  setShown(pauseDialouge, true);
  gamePaused = true;
  setShown(pauseButton, false);
}

void GamePlay::resumeGame() {
  time_chek = 0;
  setJoystickEnabled(true);
  setShown(pauseDialouge, false);
  gamePaused = false;
  setShown(pauseButton, true);
}

void GamePlay::checkTutorialOnGamePlayStart() {
  if (gm::PreferenceStore::getInt("tutorial") == 1) return;
  if (tutorialDialouge) {
    tutorialDialouge->setActive(true);
    engine().destroy(*tutorialDialouge, 5.0f);
  }
  // Marked as seen at once, not when the dialog goes after its five seconds, so leaving early does
  // not bring it back.
  gm::PreferenceStore::setInt("tutorial", 1);
  gm::PreferenceStore::save();
}

std::int32_t GamePlay::getScore() const {
  const ScoreScript* script = scoreObject ? scoreObject->getComponent<ScoreScript>() : nullptr;
  return script != nullptr ? script->score : 0;
}

GamePlay::CollisionObjectType GamePlay::getObjectType(const gm::SceneObject& object) {
  const std::string tag = SceneQueries::parentTagOf(object);
  if (tag == "Living") return CollisionObjectType::livingObjects;
  if (tag == "Poles") return CollisionObjectType::poles;
  if (tag == "Fence") return CollisionObjectType::fences;
  if (tag == "Vehicals") return CollisionObjectType::vehicals;
  for (const char* animal :
       {"goat", "hipo", "wolf", "container", "horse", "deer", "beer", "animal", "elephant", "lion", "cow"}) {
    if (tag == animal) return CollisionObjectType::animals;
  }
  // An unlisted tag counts as a pole, so its hit gets no kill caption. A new kind of animal needs
  // its tag above, and its name in kKinds and ReturnClipForCollisionObject for its own words and
  // cry.
  return CollisionObjectType::poles;
}

// Goes by the object's own name, not the parent's tag as getObjectType does. Null means that only
// the common hit sound plays.
std::shared_ptr<gm::AudioClip> GamePlay::ReturnClipForCollisionObject(const gm::SceneObject& object) const {
  const std::string& name = object.name();
  if (name == "ZEBRA") return zebraSound;
  if (name == "LION") return lionSound;
  if (name == "BEAR") return beerSound;
  if (name == "GOAT") return wolfHitSound;
  if (name == "cheetahh" || name == "panther") return pantherSound;
  if (name == "Coffin_Box") return woodHit;
  if (name == "HIPPOPOTAMUS") return hipoSound;
  if (name == "Deer new2") return deerSound;
  if (name == "Wolf") return wolfSound;
  return nullptr;
}

gm::ResumableTask GamePlay::AnimationButtonDelay() {
  if (secondaryAudioSource && GorrilaSound) secondaryAudioSource->playOneShot(GorrilaSound);
  // The cameras are tested again after the wait, since either may have gone in those 2.5 seconds.
  co_await gm::waitSeconds(2.5f);
  if (MainCam) MainCam->setEnabled(true);
  if (cam2) cam2->setEnabled(false);
  setMovementEnabled(true);
}

void GamePlay::subscribeButton(const gm::Ref<gm::SceneObject>& button, void (GamePlay::*action)(gm::SceneObject&)) {
  DialogButton* dialogButton = button ? button->getComponent<DialogButton>() : nullptr;
  // A missing button is logged and skipped, so the remaining ones still get their actions.
  if (dialogButton == nullptr) {
    gm::Log::error("GamePlay: a button of the scene has no DialogButton; its action stays unbound");
    return;
  }
  buttonConnections_.push_back(dialogButton->TouchDown_Click_Event.connect(this, action));
}

void GamePlay::setMovementEnabled(bool enabled) {
  if (!GorrilaObject) return;
  // The search goes upward from the model, so the Gorrila component may sit on a parent of
  // GorrilaObject.
  if (auto* movement = GorrilaObject->getComponentInParent<Gorrila>()) {
    // A kill while the hold lasted keeps the gorilla down for the rest of the scene.
    if (enabled) {
      movement->enableUnlessKilled();
    } else {
      movement->setEnabled(false);
    }
  }
}

void GamePlay::setJoystickEnabled(bool enabled) {
  if (!joyStick) return;
  // Only the flag changes; the joystick's object stays active during a pause.
  if (auto* stick = joyStick->getComponent<JoyStick>()) stick->joystickEnabled = enabled;
}

void GamePlay::setShown(const gm::Ref<gm::SceneObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace rampage
