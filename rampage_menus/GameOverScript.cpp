/*
 * Runs the results screen in two stages. The first frame reads the stored outcome, lets
 * showOutcome pick panel, sound and buttons, then adds the earning and fills the texts. After that
 * each frame casts a ray through the pointer and, on release, passes the hit to buttonFunctions,
 * which picks the action. nextShown links the stages: the outcome sets it, and both Next and the
 * rate dialog obey it.
 */
#include "rampage_menus/GameOverScript.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/ui/UiText.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "rampage_menus/MainCameraAudio.h"
#include "rampage_menus/PointerRay.h"

namespace rampage {

namespace {

using Prefs = gm::PreferenceStore;

void show(const gm::Ref<gm::SceneObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// A null object or an unset button matches nothing, so two nulls never count as a press.
bool is(const gm::SceneObject* object, const gm::Ref<gm::SceneObject>& button) {
  return object != nullptr && button && object == button.get();
}

void setUiText(const gm::Ref<gm::SceneObject>& object, const std::string& text) {
  if (auto* label = object ? object->getComponent<gm::UiText>() : nullptr) label->text = text;
}

}  // namespace

void GameOverScript::onFirstFrame() {
  Prefs::setInt("Fail_ads", 1);
  Prefs::save();
  // Looked up before showOutcome, whose layouts show or hide it.
  LevelCompleteObject = engine().find("LevelComplete");
  const std::string outcome = Prefs::getString("GameOver");
  showOutcome(outcome);
  // Only a completed level earns: "Earning" still holds the last completed
  // level's score after a failed run, which must not be counted twice.
  totalEarning = Prefs::getInt("TotalEarning");
  if (outcome == "LevelComplete") {
    // Held at the largest figure the store keeps rather than wrapping to a loss.
    const long long sum = static_cast<long long>(totalEarning) + Prefs::getInt("Earning");
    // A total of 2147483600 plus 100 stays at 2147483647.
    totalEarning =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    Prefs::setInt("TotalEarning", totalEarning);
  }
  fillTexts(outcome == "LevelComplete" ? Prefs::getInt("Earning") : 0);
  // Also saves the UnlockedLevel that showCompletion set without saving.
  Prefs::save();
}

void GameOverScript::onFrame() {
  myRay = PointerRay::through(gm::Camera::main());
  hit = PointerRay::cast(myRay);
  // Acts on release, so the button under the pointer at that moment counts, wherever the press
  // began.
  if (hit && gm::Input::getPointerUp()) buttonFunctions(*hit);
}

void GameOverScript::buttonFunctions(const gm::RaycastHit& raycastHit) { buttonFunctions(raycastHit.sceneObject()); }

void GameOverScript::buttonFunctions(const gm::SceneObject* object) {
  if (is(object, restartButton)) Restart();
  if (is(object, mainMenuButton)) MainMenu();
  if (is(object, nextButton)) Next();
  if (is(object, dialogYesButton)) answerRateDialog(true);
  if (is(object, dialogNoButton)) answerRateDialog(false);
}

void GameOverScript::Restart() {
  show(crash, false);
  show(loading, true);
  engine().scenes().loadScene("GamePlay");
}

void GameOverScript::MainMenu() {
  click();
  engine().scenes().loadScene("Level Selection");
}

void GameOverScript::Next() {
  if (!nextShown) return;  // after a failure, or with no unlocked level after this one
  const int level = Prefs::getInt("Level");
  // With kLastLevel at 15, level 14 is the last that can go on.
  if (level > kLastLevel - 1) return;
  click();
  show(crash, false);
  show(loading, true);
  Prefs::setInt("Level", level + 1);
  engine().scenes().loadScene("GamePlay");
}

void GameOverScript::showOutcome(const std::string& outcome) {
  if (outcome == "TimeUp") {
    mAudioSource1 = playOnNewSource(gameOverClip);
    show(timeUp, true);
    applyFailureLayout();
  } else if (outcome == "Crash" || outcome == "over") {
    mAudioSource1 = playOnNewSource(gameOverClip);
    applyFailureLayout();
    show(crash, true);
    show(timeUp, false);
  } else if (outcome == "LevelComplete") {
    showCompletion();
  } else {
    // nextShown keeps its initial false here, so Next refuses too.
    show(nextButton, false);  // no completion to go on from
  }
}

void GameOverScript::showCompletion() {
  const int level = Prefs::getInt("Level");
  // Only finishing the furthest unlocked level unlocks another: level 3 with 3 unlocked makes 4,
  // while replaying 3 with 5 unlocked changes nothing.
  int unlocked = Prefs::getInt("UnlockedLevel");
  // The career ends at the last level: nothing lies beyond it to unlock.
  if (unlocked == level && level < kLastLevel) {
    unlocked += 1;
    Prefs::setInt("UnlockedLevel", unlocked);
  }
  mAudioSource2 = playOnNewSource(levelCompleteClip);
  show(levelComplete, true);
  // Uses the raised unlocked value, so a level finished for the first time offers the next one at
  // once.
  nextShown = level < kLastLevel && level + 1 <= unlocked;
  show(nextButton, nextShown);
  show(LevelCompleteObject, true);
}

void GameOverScript::applyFailureLayout() {
  nextShown = false;
  if (nextButton) {
    nextButton->setActive(false);
    // Restart takes the place of the next button just hidden, so no gap is left there.
    if (restartButton) restartButton->transform().setPosition(nextButton->transform().position());
  }
  show(LevelCompleteObject, false);
}

void GameOverScript::fillTexts(int earning) {
  setUiText(levelTxt, std::to_string(Prefs::getInt("Level")));
  // Appended rather than " " + ...: g++ 12 at -O3 gives a false -Wrestrict on that form.
  setUiText(earningTxt, std::string(" ").append(std::to_string(earning)));
  const std::string score = std::to_string(Prefs::getInt("scoreValue"));
  if (scoreFinal) scoreFinal->text = score;
  if (scoreFinal_total) scoreFinal_total->text = score;
}

// Each call adds a source of its own. playOnAwake is cleared in the initialiser, so the sound
// waits for the explicit play after the clip is set; with no clip nothing is played, but the
// source is still returned.
gm::Ref<gm::AudioSource> GameOverScript::playOnNewSource(const std::shared_ptr<gm::AudioClip>& clip) {
  gm::AudioSource& source =
      sceneObject().addComponent<gm::AudioSource>([](gm::AudioSource& s) { s.playOnAwake = false; });
  source.clip = clip;
  if (clip) source.play();
  return source;
}

void GameOverScript::answerRateDialog(bool agreed) {
  click();
  show(mainMenuButton, true);
  show(restartButton, true);
  // The other two buttons return unconditionally, but next only as the outcome allowed.
  show(nextButton, nextShown);
  if (agreed) {
    gm::Application::openURL(gm::Settings::current().gameStorePage);
    Prefs::setInt("RateUs", 1);
    Prefs::save();
  }
  show(dialog, false);
}

void GameOverScript::click() { MainCameraAudio::playOneShot(clciksound); }

}  // namespace rampage
