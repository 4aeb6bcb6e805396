#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/TextMesh.h"

namespace rampage {

// The results screen after every run: the outcome's panel and sound, the
// next level unlocked after a completion, the earning added to the total,
// and the restart, level-selection, next and rate-us buttons (hit by rays
// from the main camera).
class GameOverScript : public gm::Behaviour {
 public:
  static constexpr int kLastLevel = 15;

  gm::Ref<gm::SceneObject> crash;          // hidden at start
  gm::Ref<gm::SceneObject> timeUp;         // hidden at start
  gm::Ref<gm::SceneObject> levelComplete;  // never hidden here
  gm::Ref<gm::SceneObject> restartButton;
  gm::Ref<gm::SceneObject> mainMenuButton;
  gm::Ref<gm::SceneObject> nextButton;
  gm::Ref<gm::SceneObject> dialog;  // the rate-us dialog
  gm::Ref<gm::SceneObject> dialogYesButton;
  gm::Ref<gm::SceneObject> dialogNoButton;
  gm::Ref<gm::SceneObject> loading;
  gm::Ref<gm::SceneObject> levelTxt;    // with a UI text label
  gm::Ref<gm::SceneObject> earningTxt;  // with a UI text label
  gm::Ref<gm::TextMesh> scoreFinal;
  gm::Ref<gm::TextMesh> scoreFinal_total;
  std::shared_ptr<gm::AudioClip> levelCompleteClip;
  std::shared_ptr<gm::AudioClip> gameOverClip;
  std::shared_ptr<gm::AudioClip> clciksound;

  gm::Ref<gm::AudioSource> mAudioSource1;  // the game-over sound's source, added on the first frame
  gm::Ref<gm::AudioSource> mAudioSource2;  // the level-complete sound's source
  int totalEarning = 0;
  gm::Ref<gm::SceneObject> LevelCompleteObject;  // the shown object named "LevelComplete"
  gm::Ray myRay;
  std::optional<gm::RaycastHit> hit;

  // Whether the outcome's layout shows the next button: a completed level
  // whose next level is unlocked and exists. A rate-dialog answer restores no more.
  bool nextShown = false;

  void onFirstFrame() override;
  void onFrame() override;

  void buttonFunctions(const gm::RaycastHit& raycastHit);
  // What a tap on the object does: the keyboard and gamepad press it here.
  void buttonFunctions(const gm::SceneObject* object);
  void Restart();
  void MainMenu();
  void Next();

  auto references() {
    return std::tie(crash, timeUp, levelComplete, restartButton, mainMenuButton, nextButton, dialog, dialogYesButton,
                    dialogNoButton, loading, levelTxt, earningTxt, scoreFinal, scoreFinal_total, mAudioSource1,
                    mAudioSource2, LevelCompleteObject);
  }

 private:
  void showOutcome(const std::string& outcome);
  void showCompletion();
  void applyFailureLayout();
  // earning: what this run earned, nothing for a failed one.
  void fillTexts(int earning);
  gm::Ref<gm::AudioSource> playOnNewSource(const std::shared_ptr<gm::AudioClip>& clip);
  void answerRateDialog(bool agreed);
  void click();
};

}  // namespace rampage
