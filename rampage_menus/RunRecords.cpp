/*
 * Takes the finished run from the preferences, files it through LevelRecords and fills the texts.
 */
#include "rampage_menus/RunRecords.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "rampage_menus/LevelRecords.h"

namespace rampage {

void RunRecords::onFirstFrame() {
  const int level = gm::PreferenceStore::getInt("Level");
  const int score = gm::PreferenceStore::getInt("scoreValue");
  const bool won = gm::PreferenceStore::getString("GameOver") == "LevelComplete";
  // Must be read before recordRun: with 100 stored and 120 scored, the later value would be 120
  // and never count as beaten.
  const int before = LevelRecords::bestScore(level);
  LevelRecords::recordRun(level, score, won);
  gm::PreferenceStore::save();
  if (bestScore) bestScore->text = std::to_string(LevelRecords::bestScore(level));
  if (newBest) newBest->sceneObject().setActive(score > before && score > 0);
}

}  // namespace rampage
