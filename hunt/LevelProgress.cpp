/*
 * Keeps the current level and the number of unlocked levels as two integers in the preference
 * store. Nothing is cached: each call reads or writes the store, and clamp keeps values between 1
 * and 15.
 */
#include "hunt/LevelProgress.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace Kelvo {

int LevelProgress::clamp(int level) { return std::clamp(level, 1, kLevelCount); }

int LevelProgress::UnlockLevel() { return clamp(gm::PreferenceStore::getInt(kUnlockKey, 1)); }

// A stored 20 plays as 15 and a stored 0 as 1. The store itself is not corrected, so the message
// returns on each read.
int LevelProgress::CurrentLevel() {
  const int stored = gm::PreferenceStore::getInt(kCurrentKey, 1);
  const int level = clamp(stored);
  // An old or edited store: said, so a player's "wrong level" report can be traced.
  if (level != stored) {
    gm::Log::debug("Hunt level " + std::to_string(stored) + " does not exist (1 to " + std::to_string(kLevelCount) +
                   "); playing level " + std::to_string(level));
  }
  return level;
}

void LevelProgress::setCurrentLevel(int level) { gm::PreferenceStore::setInt(kCurrentKey, clamp(level)); }

void LevelProgress::raiseUnlockLevel() {
  // At the last level 15 + 1 = 16 is cut back to 15.
  gm::PreferenceStore::setInt(kUnlockKey, std::min(UnlockLevel() + 1, kLevelCount));
}

void LevelProgress::writeDefaults() {
  // Checked first so that existing progress is not overwritten.
  if (!gm::PreferenceStore::hasKey(kCurrentKey)) gm::PreferenceStore::setInt(kCurrentKey, 1);
  if (!gm::PreferenceStore::hasKey(kUnlockKey)) gm::PreferenceStore::setInt(kUnlockKey, 1);
}

}  // namespace Kelvo
