#pragma once
#include "platform/tasks/ResumableTask.h"

namespace rampage {

// Waits in scaled time that stand still while the rampage game is paused
// (GamePlay::time_chek 1): the player cannot act then, so no enemy's clock may
// run out on them.
class PlayClock {
 public:
  PlayClock() = delete;

  // Ends on the first frame by which `seconds` of unpaused scaled time have passed.
  static gm::ResumableTask waitPlaying(float seconds);
};

}  // namespace rampage
