#pragma once
#include "platform/core/Behaviour.h"

namespace rampage {

// Says "Game paused" while the app is paused or without focus, and marks the
// app's first start.
class AppPaused : public gm::Behaviour {
 public:
  bool isPaused = false;

  void onFirstFrame() override;
  void onFocusChanged(bool focused) override;
  void onPauseChanged(bool paused) override;
  void onGui(gm::Gui& gui) override;
};

}  // namespace rampage
