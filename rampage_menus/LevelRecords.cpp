/*
 * Each record is one integer in the preference store, under a fixed prefix followed by the level
 * number.
 */
#include "rampage_menus/LevelRecords.h"

#include <algorithm>

#include "platform/prefs/PreferenceStore.h"

namespace rampage {

std::string LevelRecords::completedKey(int level) { return "LevelCompleted" + std::to_string(level); }
std::string LevelRecords::bestScoreKey(int level) { return "BestScore" + std::to_string(level); }

bool LevelRecords::completed(int level) { return gm::PreferenceStore::getInt(completedKey(level)) == 1; }
int LevelRecords::bestScore(int level) { return gm::PreferenceStore::getInt(bestScoreKey(level)); }

void LevelRecords::recordRun(int level, int score, bool won) {
  // A lost run leaves the mark alone, so a completed level stays completed.
  if (won) gm::PreferenceStore::setInt(completedKey(level), 1);
  // The best only rises: with 90 stored, a run of 70 writes nothing.
  if (score > bestScore(level)) gm::PreferenceStore::setInt(bestScoreKey(level), std::max(score, 0));
}

}  // namespace rampage
