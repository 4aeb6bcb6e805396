#pragma once
#include <string>

namespace rampage {

// What the player has done in each rampage level, kept in the preference
// store under keys of its own ("LevelCompleted3", "BestScore3"; 0 is free
// play): whether the level was ever completed and its best score.
class LevelRecords {
 public:
  LevelRecords() = delete;

  static std::string completedKey(int level);
  static std::string bestScoreKey(int level);

  static bool completed(int level);
  static int bestScore(int level);
  // A run of `level` scored `score`; `won` when it completed the level.
  static void recordRun(int level, int score, bool won);
};

}  // namespace rampage
