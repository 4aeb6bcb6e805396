#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "rampage_levels/ClockText.h"

namespace rampage {

// The level's countdown: starts on the first frame its object is shown (when
// play is pressed), stands still while the game is paused, shows the time
// left on the object's text mesh, and ends the run with "TimeUp".
class LevelTime : public gm::Behaviour {
 public:
  float minutes = 0.0f;  // all of the time left, in minutes
  float hours = 0.0f;
  float seconds = 0.0f;  // remainder of the minutes, with the sign of the time left
  gm::Ref<gm::TextMesh> textMesh;

  void onFirstFrame() override;
  void onFrame() override;

  void setLevelTime();
  void calculateTimeValeus();
  float timeLeft() const { return levelTime; }  // seconds of scaled time
  auto references() { return std::tie(textMesh); }

 private:
  void showTime();

  float levelTime = 0.0f;  // seconds left; stays 0 for a level number without a limit
  bool timeUp = false;     // the outcome is stored once
  ClockText::Buffer clock{};
};

}  // namespace rampage
