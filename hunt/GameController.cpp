#include "hunt/GameController.h"

#include "hunt/ClickSound.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"

namespace Kelvo {

void GameController::onFirstFrame() {
  const int level = gm::PreferenceStore::getInt("CurrentLevel");
  levelController.StartLevel(level - 1, [this] { ShowlevelComplete(); }, [this] { WatchVideo(); });
}

void GameController::onFrame() { levelController.DoUpdate(); }

void GameController::onDisable() {
  stopAllTasks();
  cancelInvokes();
  if (levelController.Timer) levelController.Timer->Stop();
}

void GameController::ShowlevelComplete() {
  gm::Log::debug("Hunt level complete");
  gm::Time::setTimeScale(0.0f);
}

void GameController::WatchVideo() {
  gm::Log::debug("Hunt level failed: no revive offer exists yet");
  gm::Time::setTimeScale(0.0f);
}

void GameController::WatchVideoForHealth() { gm::Log::debug("The player animal died: no revive offer exists yet"); }

void GameController::OnClickOK() {
  ClickSound::Click();
  if (levelController.Timer) levelController.Timer->isPlaying = true;
}

}  // namespace Kelvo
