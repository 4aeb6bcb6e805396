#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/LevelTime.h"

// Runs the time bar beside the level clock on the same object: sized to the
// level's time when the clock starts, and held while the game is paused, so
// the bar and the clock agree.
class TimeBarStart : public gm::Behaviour {
 public:
  void onFirstFrame() override;
  void onFrame() override;
  auto references() { return std::tie(bar); }

 private:
  gm::Ref<rampage::GameTimer> bar;
};
