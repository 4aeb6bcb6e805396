#include "hunt/GameController.h"

#include "hunt/ClickSound.h"
#include "hunt/LevelProgress.h"
#include "hunt/PlayerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/tasks/Waits.h"

namespace Kelvo {

void GameController::onFirstFrame() {
  const int level = LevelProgress::CurrentLevel();
  showObjective(level);
  SetActivePanel(true, false, false, false, false);
  TimeScale(1.0f);
  levelController.StartLevel(
      level - 1, [this] { ShowlevelComplete(); }, [this] { WatchVideo(); });
}

void GameController::onFrame() {
  // Back is answered before the time scale is set: a pause on this frame clears isGamePlay, so the
  // next line does not set the time running again.
  if (gm::Input::getButtonDown("Back")) answerBackKey();  // Escape, or a gamepad's B, Back or Start
  if (isGamePlay) TimeScale(1.0f);
  levelController.DoUpdate();
}

void GameController::onDisable() {
  stopAllTasks();
  cancelInvokes();
  // The countdown runs on another task host, so stopAllTasks does not reach it, and its failure
  // callback holds this controller.
  if (levelController.Timer) levelController.Timer->Stop();
}

void GameController::onDestroy() {
  for (const gm::Ref<gm::SceneObject>& icon : iconAds) {
    if (icon) icon->setActive(false);
  }
}

void GameController::SetActivePanel(bool isgamply, bool ispause, bool islevelcomplete, bool islevelfailed,
                                    bool isloading) {
  const auto show = [](const gm::Ref<gm::SceneObject>& panel, bool isShown) {
    if (panel) panel->setActive(isShown);
  };
  show(GamePlayPanel, isgamply);
  show(PausePanel, ispause);
  show(levelCompletePanel, islevelcomplete);
  show(levelFailedPanel, islevelfailed);
  show(loadingPanel, isloading);
  show(timesUpBanner, false);  // it leads to the offer only, gone with any panel change
  isGamePlay = isgamply;
  isPause = ispause;
}

void GameController::ShowGameplay() {
  SetActivePanel(true, false, false, false, false);
  TimeScale(1.0f);
}

void GameController::ShowPause() {
  SetActivePanel(false, true, false, false, false);
  TimeScale(ZeroTime);
}

void GameController::ShowLoading() { SetActivePanel(false, false, false, false, true); }

void GameController::ShowlevelComplete() {
  if (finished()) return;
  // The offer opened first stands; the win waits for it to be answered.
  if (offerComing()) {
    wonDuringOffer_ = true;
    return;
  }
  SetActivePanel(false, false, true, false, false);
  // Replaying an older level unlocks nothing.
  if (LevelProgress::UnlockLevel() == LevelProgress::CurrentLevel()) LevelProgress::raiseUnlockLevel();
  TimeScale(ZeroTime);
}

void GameController::ShowLevelFailed() {
  if (finished()) return;
  if (failedReasonText) failedReasonText->text = FailReasonText(failReason);
  SetActivePanel(false, false, false, true, false);
  TimeScale(ZeroTime);
}

// The level controller failed the level: by the countdown, or a wrong kind.
// A countdown's end first says "Time's up" for a moment, the game held still.
void GameController::WatchVideo() {
  const FailReason reason = levelController.lastFailure();
  if (finished() || offerComing()) return;  // the first outcome stands
  failReason = reason == FailReason::None ? FailReason::WrongKind : reason;
  if (failReason != FailReason::Time || !timesUpBanner) {
    openReviveOffer([this] { reviveWithTime(); });
    return;
  }
  TimeScale(0.0f);
  isGamePlay = false;
  timesUpBanner->setActive(true);
  startTask(offerAfterTimesUp());
}

void GameController::WatchVideoForHealth() {
  if (finished() || offerComing()) return;
  failReason = FailReason::Health;
  openReviveOffer([this] { reviveWithHealth(); });
}

gm::ResumableTask GameController::offerAfterTimesUp() {
  co_await gm::waitRealSeconds(timesUpSeconds);
  if (timesUpBanner) timesUpBanner->setActive(false);
  openReviveOffer([this] { reviveWithTime(); });
}

void GameController::TimeScale(float value) { gm::Time::setTimeScale(value); }

void GameController::LoadLevelAsync(const std::string& LevelName) {
  // Pause and results leave the time scale at ZeroTime, so it is put back to 1 before leaving the
  // scene.
  TimeScale(1.0f);
  ALLOperation = engine().scenes().loadSceneAsync(LevelName);
}

void GameController::OnClickHome() {
  ClickSound::Click();
  LoadLevelAsync("Menu");
}

void GameController::OnClickPause() {
  ClickSound::Click();
  ShowPause();
}

void GameController::OnClickResume() {
  ClickSound::Click();
  ShowGameplay();
}

void GameController::OnClickNext() {
  ClickSound::Click();
  // Stored before the load starts, so the flag is already set when the menu scene comes up.
  gm::PreferenceStore::setInt("isLevelSelection", 1);
  LoadLevelAsync("Menu");
}

void GameController::OnClickRestart() {
  ClickSound::Click();
  LoadLevelAsync("GamePlay");
}

void GameController::OnClickOK() {
  ClickSound::Click();
  if (levelController.Timer) levelController.Timer->isPlaying = true;
}

void GameController::OnClickShare() {
  ClickSound::Click();
  gm::Application::openURL(gm::Settings::current().shareStorePage);
}

bool GameController::shown(const gm::Ref<gm::SceneObject>& panel) { return panel && panel->activeSelf(); }

// Level 3 reads entry 2. A level without an entry shows an empty text; a level of 0 would wrap to
// a huge index and end up there too.
void GameController::showObjective(int level) {
  if (!objectiveText) return;
  const auto entry = static_cast<std::size_t>(level - 1);
  objectiveText->text = entry < objectiveStrs.size() ? objectiveStrs[entry] : std::string();
}

void GameController::answerBackKey() {
  if (isGamePlay) {
    ShowPause();
  } else if (isPause) {
    ShowGameplay();
  }
}

// The game holds still while the offer is open; the per-frame step would
// otherwise set the time running again. Only the first outcome of a frame
// opens one: a second (the countdown ending as the player dies) is mended by
// the same revive.
void GameController::openReviveOffer(WatchVideoAdHandler::Action success) {
  if (finished() || offerOpen()) return;
  TimeScale(0.0f);
  isGamePlay = false;
  if (!videoADHandler) {
    ShowLevelFailed();
    return;
  }
  videoADHandler->CallWatchVideoAd("Revive", "Watch video ad to Continue!", std::move(success), [this] {
    ShowLevelFailed();
    leaveOffer();
  });
}

void GameController::reviveWithTime() {
  if (TimeCounter* timer = levelController.Timer.get()) {
    timer->Plus(kReviveSeconds);
    timer->Start(true);
  }
  resumeAfterRevive();
}

void GameController::reviveWithHealth() {
  if (gm::SceneObject* player = levelController.player.get()) {
    if (auto* controller = player->getComponent<PlayerController>()) controller->Revive();
  }
  resumeAfterRevive();
}

// Whichever offer was watched, play resumes with a living player and the
// countdown running.
void GameController::resumeAfterRevive() {
  PlayerController* controller =
      levelController.player ? levelController.player->getComponent<PlayerController>() : nullptr;
  if (controller != nullptr && controller->isDead()) controller->Revive();
  TimeCounter* timer = levelController.Timer.get();
  if (timer != nullptr && timer->timeIsUp()) {
    timer->Plus(kReviveSeconds);
    timer->Start(true);
  }
  OnClickResume();
  leaveOffer();
}

void GameController::leaveOffer() {
  if (!wonDuringOffer_) return;
  wonDuringOffer_ = false;
  // The failed panel of a skipped offer came first and stands.
  ShowlevelComplete();
}

}  // namespace Kelvo
