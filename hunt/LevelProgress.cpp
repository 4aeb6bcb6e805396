#include "hunt/LevelProgress.h"

#include <algorithm>

#include "platform/prefs/PreferenceStore.h"

namespace Kelvo {

int LevelProgress::clamp(int level) { return std::clamp(level, 1, kLevelCount); }

int LevelProgress::UnlockLevel() { return clamp(gm::PreferenceStore::getInt(kUnlockKey, 1)); }

int LevelProgress::CurrentLevel() { return clamp(gm::PreferenceStore::getInt(kCurrentKey, 1)); }

void LevelProgress::setCurrentLevel(int level) { gm::PreferenceStore::setInt(kCurrentKey, clamp(level)); }

void LevelProgress::raiseUnlockLevel() {
  gm::PreferenceStore::setInt(kUnlockKey, std::min(UnlockLevel() + 1, kLevelCount));
}

void LevelProgress::writeDefaults() {
  if (!gm::PreferenceStore::hasKey(kCurrentKey)) gm::PreferenceStore::setInt(kCurrentKey, 1);
  if (!gm::PreferenceStore::hasKey(kUnlockKey)) gm::PreferenceStore::setInt(kUnlockKey, 1);
}

}  // namespace Kelvo
