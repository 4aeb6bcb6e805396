#include "scenes/rampage/TimeBarStart.h"

#include "platform/core/SceneObject.h"
#include "rampage/GamePlay.h"

using namespace rampage;

// Gives the bar the clock's remaining time; without either component it never starts.
void TimeBarStart::onFirstFrame() {
  bar = getComponent<GameTimer>();
  const LevelTime* clock = getComponent<LevelTime>();
  if (!bar || clock == nullptr) return;
  bar->SetTimeDuration(clock->timeLeft());
  bar->StartTime();
}

void TimeBarStart::onFrame() {
  if (!bar) return;
  const bool paused = GamePlay::time_chek == 1;
  // Compares with the bar's own state, so a matching state triggers no call.
  if (paused && !bar->isPaused) bar->Pause();
  if (!paused && bar->isPaused) bar->Resume();
}
