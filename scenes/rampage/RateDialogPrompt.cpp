/*
 * Swaps the results screen's buttons for a rating dialog on its first frame, when the stored
 * outcome, level and earlier answer call for it.
 */
#include "scenes/rampage/RateDialogPrompt.h"

#include "platform/core/CloneMap.h"
#include "platform/prefs/PreferenceStore.h"

void RateDialogPrompt::onFirstFrame() {
  using Prefs = gm::PreferenceStore;
  if (!dialog || !asks(Prefs::getString("GameOver"), Prefs::getInt("Level"), Prefs::getInt("RateUs"))) return;
  for (const auto& button : buttons) {
    if (button) button->setActive(false);
  }
  dialog->setActive(true);
}

void RateDialogPrompt::onCloned(const gm::CloneMap& map) {
  dialog = map.remap(dialog);
  for (auto& button : buttons) button = map.remap(button);
}

// Since 0 % 4 is 0, level > 0 keeps level 0 from asking; 4 and 8 ask, 6 does not.
bool RateDialogPrompt::asks(const std::string& outcome, int level, int ratedBefore) {
  return outcome == "LevelComplete" && level > 0 && level % kEveryLevels == 0 && ratedBefore != 1;
}
