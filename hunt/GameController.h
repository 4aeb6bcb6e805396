#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hunt/FailReason.h"
#include "hunt/LevelController.h"
#include "hunt/SingletonScene.h"
#include "hunt/WatchVideoAdHandler.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/UiText.h"
#include "platform/tasks/ResumableTask.h"

namespace Kelvo {

// The controller of the hunt "GamePlay" scene: reads the level to play,
// starts it through its level controller, switches the overlay panels, drives
// the time scale for pause and results, stores the next level's unlock, and
// turns a failure or the player's death into a rewarded-video revive offer.
// Reachable as GameController::Instance() by the animals and the player;
// Loaded() asks without making one.
class GameController : public SingletonScene<GameController> {
 public:
  static constexpr float kReviveSeconds = 60.0f;

  gm::Ref<gm::UiText> objectiveText;
  std::vector<std::string> objectiveStrs;  // entry n - 1: the objective of level n
  gm::Ref<gm::SceneObject> GamePlayPanel, PausePanel, ObjectivePanel, levelCompletePanel, levelFailedPanel,
      loadingPanel;
  gm::Ref<WatchVideoAdHandler> videoADHandler;
  LevelController levelController;  // scene data, started on the first frame
  std::vector<gm::Ref<gm::SceneObject>> iconAds;
  gm::Ref<gm::SceneObject> timesUpBanner;    // "Time's up", shown before the offer of more time opens
  gm::Ref<gm::UiText> failedReasonText;      // the failed panel's line saying why
  float timesUpSeconds = 1.5f;               // real seconds the banner shows before the offer
  FailReason failReason = FailReason::None;  // why the level was last lost

  bool isGamePlay = false;
  bool isPause = false;
  float ZeroTime = 0.0f;  // the time scale of every paused state
  std::shared_ptr<gm::AsyncSceneLoad> ALLOperation;

  // The registered controller of the loaded scene, or null: never makes one.
  static GameController* Loaded() { return instance.get(); }

  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;
  void onDestroy() override;

  void SetActivePanel(bool isgamply, bool ispause, bool islevelcomplete, bool islevelfailed, bool isloading);
  void ShowGameplay();
  void ShowPause();
  void ShowLoading();
  void ShowlevelComplete();
  void ShowLevelFailed();
  // The level controller's failure: an offer of more time.
  void WatchVideo();
  // The player animal died: an offer of full health.
  void WatchVideoForHealth();
  void TimeScale(float value);
  void LoadLevelAsync(const std::string& LevelName);

  void OnClickHome();
  void OnClickPause();
  void OnClickResume();
  void OnClickNext();
  void OnClickRestart();
  void OnClickOK();
  void OnClickShare();
  auto references() {
    return std::tie(objectiveText, GamePlayPanel, PausePanel, ObjectivePanel, levelCompletePanel, levelFailedPanel,
                    loadingPanel, videoADHandler, iconAds, timesUpBanner, failedReasonText);
  }

 private:
  static bool shown(const gm::Ref<gm::SceneObject>& panel);
  bool finished() const { return shown(levelCompletePanel) || shown(levelFailedPanel); }
  bool offerOpen() const { return videoADHandler && videoADHandler->offerOpen(); }
  // "Time's up" leads to an offer: while it shows, the offer counts as open.
  bool offerComing() const { return offerOpen() || shown(timesUpBanner); }
  void showObjective(int level);
  void answerBackKey();
  void openReviveOffer(WatchVideoAdHandler::Action success);
  void reviveWithTime();
  void reviveWithHealth();
  void resumeAfterRevive();
  void leaveOffer();

  // A level won while a revive offer was open: it completes once the offer
  // is over, whether the video was watched or skipped.
  bool wonDuringOffer_ = false;
  gm::ResumableTask offerAfterTimesUp();
};

}  // namespace Kelvo
