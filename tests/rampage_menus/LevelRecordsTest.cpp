// Each career level's records, kept beside the saved progress: the results
// screen keeps a completed level and the best score and shows the best with
// its own label; the level selection marks completed levels and shows their
// best scores.
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"
#include "rampage_menus/LevelRecordMarks.h"
#include "rampage_menus/LevelRecords.h"
#include "tests/rampage_menus/MenuSceneFixture.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;

// Drives the results scene with one run after another inside a single test. The saved records
// carry over between the starts, so the order of the runs is part of what is being checked.
class LevelRecordsTest : public MenuSceneTest {
 protected:
  // Writes the run's keys before starting the scene, because the screen takes its outcome, level
  // and score from them. The count of unlocked levels is set to 15, so completing level 3 has
  // nothing to unlock.
  void results(const std::string& outcome, int level, int score) {
    Prefs::setString("GameOver", outcome);
    Prefs::setInt("Level", level);
    Prefs::setInt("UnlockedLevel", 15);
    Prefs::setInt("Earning", score);
    Prefs::setInt("scoreValue", score);
    start("Game Over");
  }
  std::string meshText(const std::string& name) { return component<gm::TextMesh>(name).text; }
  bool shownNamed(const std::string& name) { return engine.find(name) != nullptr; }
};

TEST_F(LevelRecordsTest, TheResultsKeepTheBestScoreAndACompletionUnderKeysOfTheirOwn) {
  // With no earlier record for level 3, a score of 40 is the best even though the run was lost.
  results("TimeUp", 3, 40);
  EXPECT_FALSE(LevelRecords::completed(3)) << "a lost run completes nothing";
  EXPECT_EQ(Prefs::getInt("BestScore3"), 40);
  EXPECT_EQ(meshText("bestScore"), "40");
  EXPECT_TRUE(shownNamed("NewBest"));
  EXPECT_FALSE(shownNamed("scoreFinal_total")) << "the run's score is shown once";
  EXPECT_TRUE(shownNamed("scoreFinal"));
  EXPECT_EQ(meshText("scoreFinalCaption"), "Score this run");

  // Completion and best score are kept apart: 30 marks the level completed but does not replace
  // 40, so the new best label stays away.
  results("LevelComplete", 3, 30);
  EXPECT_TRUE(LevelRecords::completed(3));
  EXPECT_EQ(Prefs::getInt("LevelCompleted3"), 1);
  EXPECT_EQ(Prefs::getInt("BestScore3"), 40) << "a lower score keeps the best";
  EXPECT_EQ(meshText("bestScore"), "40");
  EXPECT_FALSE(shownNamed("NewBest"));

  // The reverse case: 90 beats 40 and is kept although the run was lost, and the completion from
  // the run before survives it.
  results("over", 3, 90);
  EXPECT_TRUE(LevelRecords::completed(3)) << "a later loss keeps the completion";
  EXPECT_EQ(meshText("bestScore"), "90");
  // The level number is part of the key, so runs on level 3 leave level 4 reading 0.
  EXPECT_EQ(Prefs::getInt("BestScore4"), 0) << "every level its own";
  EXPECT_EQ(Prefs::getInt("UnlockedLevel"), 15) << "the game's own keys go on as before";
}

TEST_F(LevelRecordsTest, TheLevelSelectionTicksCompletedLevelsAndShowsTheirBestScores) {
  // Three states side by side: level 1 completed with a score, level 2 lost with a score, level 3
  // unlocked but not yet played. They are recorded before the scene starts, which then shows them.
  LevelRecords::recordRun(1, 120, true);
  LevelRecords::recordRun(2, 35, false);
  Prefs::setInt("UnlockedLevel", 3);
  start("Level Selection");
  // The marks count from zero, so index 0 belongs to level 1.
  const auto& marks = component<LevelRecordMarks>("LevelSelectionController").levels;
  ASSERT_EQ(marks.size(), 15u);
  EXPECT_TRUE(marks[0].tick->activeSelf());
  EXPECT_FALSE(marks[1].tick->activeSelf());
  EXPECT_FALSE(marks[2].tick->activeSelf());
  EXPECT_TRUE(marks[0].best->sceneObject().activeSelf());
  EXPECT_EQ(marks[0].best->text, "Best 120");
  EXPECT_EQ(marks[1].best->text, "Best 35");
  EXPECT_FALSE(marks[2].best->sceneObject().activeSelf()) << "no score yet, no label";
}

}  // namespace
