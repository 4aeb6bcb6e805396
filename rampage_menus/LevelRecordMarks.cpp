/*
 * Fills each level's marks once from LevelRecords, slot 0 being level 1: the tick follows
 * completion, while the score label and band show only for a best above 0.
 */
#include "rampage_menus/LevelRecordMarks.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "rampage_menus/LevelRecords.h"

namespace rampage {

void LevelRecordMarks::onFirstFrame() {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const int best = LevelRecords::bestScore(level);
    if (levels[i].tick) levels[i].tick->setActive(LevelRecords::completed(level));
    // Without a score label the slot's band is left untouched too.
    if (!levels[i].best) continue;
    levels[i].best->sceneObject().setActive(best > 0);
    if (i < bands.size() && bands[i]) bands[i]->setActive(best > 0);
    levels[i].best->text = "Best " + std::to_string(best);
  }
}

}  // namespace rampage
