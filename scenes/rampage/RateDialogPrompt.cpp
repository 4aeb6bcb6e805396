/*
 * Swaps the buttons for the dialog once, on the first frame, when the stored results call for it.
 */
#include "scenes/rampage/RateDialogPrompt.h"

#include "platform/prefs/PreferenceStore.h"

void RateDialogPrompt::onFirstFrame() {
  using Prefs = gm::PreferenceStore;
  if (!dialog || !asks(Prefs::getString("GameOver"), Prefs::getInt("Level"), Prefs::getInt("RateUs"))) return;
  for (const auto& button : buttons) {
    if (button) button->setActive(false);
  }
  dialog->setActive(true);
}

bool RateDialogPrompt::asks(const std::string& outcome, int level, int ratedBefore) {
  // Level 0 also divides evenly by 4, so it is ruled out separately.
  return outcome == "LevelComplete" && level > 0 && level % kEveryLevels == 0 && ratedBefore != 1;
}
