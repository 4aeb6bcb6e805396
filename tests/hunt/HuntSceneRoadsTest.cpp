/*
 * Checks the built hunt scene from the outside: objective rows, the stored level number, the
 * countdown, kills and patrols, with the level table tested on its own at the end. The scene tests
 * start from level 1, which the fixture has already opened; those that need another level store
 * its number first and load "GamePlay" again. Results are read from label texts, object positions
 * and the log.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hunt/AnimalController.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "scenes/hunt/HuntHerd.h"
#include "scenes/hunt/HuntIcons.h"
#include "scenes/hunt/HuntLevels.h"
#include "tests/hunt/HuntSceneTest.h"

using Kelvo::AnimalTypes;

namespace {

// Takes the first text found in each row, in child order; every row must hold one.
std::vector<std::string> rowTexts(gm::SceneObject& rows) {
  std::vector<std::string> texts;
  for (gm::Transform* row : rows.transform().children())
    texts.push_back(row->sceneObject().getComponentInChildren<gm::UiText>()->text);
  return texts;
}

TEST_F(HuntSceneTest, ALevelShowsOneObjectiveRowPerLineMadeFromTheTemplate) {
  gm::PreferenceStore::setInt("CurrentLevel", 14);
  EXPECT_TRUE(engine.scenes().loadNow("GamePlay"));
  engine.runFrames(2);
  gm::SceneObject& rows = object("Objectives");
  EXPECT_EQ(rowTexts(rows), (std::vector<std::string>{"00 / 03", "00 / 02", "00 / 06"}));
  const auto& icons = HuntIcons::byKind();
  const std::vector<AnimalTypes> kinds{AnimalTypes::Bear, AnimalTypes::Elephant, AnimalTypes::Deer};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    gm::Transform* icon = rows.transform().children()[i]->children().front();
    // Icons are indexed by the kind's enum value, while rows follow the order of the level's
    // lines, so kinds lists them in that order.
    EXPECT_EQ(icon->sceneObject().getComponent<gm::UiImage>()->sprite, icons[static_cast<std::size_t>(kinds[i])]);
  }
  EXPECT_FALSE(engine.find("Objective Row") != nullptr) << "the template stays hidden";
  // The label opens one second below the limit, as 120 seconds shows 01 : 59; 329 seconds here
  // therefore means a limit of 330.
  EXPECT_EQ(level().TimerText->text, "05 : 29");
}

TEST_F(HuntSceneTest, TheStoredLevelIsCheckedAndTheNearestLevelPlayed) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases{{0, {"00 / 03"}},
                                                                    {-4, {"00 / 03"}},
                                                                    {16, {"00 / 08", "00 / 06", "00 / 06"}},
                                                                    {99, {"00 / 08", "00 / 06", "00 / 06"}}};
  for (const auto& [stored, rows] : cases) {
    // Cleared for each case, so the message found below comes from this load and not an earlier
    // one.
    log.clear();
    gm::PreferenceStore::setInt("CurrentLevel", stored);
    EXPECT_TRUE(engine.scenes().loadNow("GamePlay"));
    engine.runFrames(2);
    EXPECT_EQ(rowTexts(object("Objectives")), rows) << stored;
    EXPECT_TRUE(log.contains("Hunt level " + std::to_string(stored) + " does not exist (1 to 15); playing level " +
                             (stored < 1 ? "1" : "15")))
        << stored;
  }
}

TEST_F(HuntSceneTest, TheCountdownWaitsForOkOnTheObjectivePanel) {
  runFramesSeconds(3.0f);
  EXPECT_EQ(level().TimerText->text, "01 : 59");
  object("OK").getComponent<gm::UiButton>()->click();
  EXPECT_FALSE(object("HUD").transform().find("Objective Panel")->sceneObject().activeSelf());
  // The extra tenth puts the reading clearly past the second tick: 119 seconds shown, less 2, is
  // 117, or 01 : 57.
  runFramesSeconds(2.1f);
  EXPECT_EQ(level().TimerText->text, "01 : 57");
}

TEST_F(HuntSceneTest, KillingAKindThatIsNoObjectiveFailsTheLevelAndCountsNothing) {
  auto* zebra = object("Zebra 1").getComponent<Kelvo::AnimalController>();
  zebra->ReduceHealth(100.0f);
  EXPECT_TRUE(log.contains("Hunt kill: Zebra is no objective of this level"));
  EXPECT_EQ(rowTexts(object("Objectives")), (std::vector<std::string>{"00 / 03"}));
  auto* deer = object("Deer 1").getComponent<Kelvo::AnimalController>();
  // A deer killed after the wrong kind still adds to its row, which shows the zebra left the
  // counting itself intact.
  deer->ReduceHealth(100.0f);
  EXPECT_EQ(rowTexts(object("Objectives")), (std::vector<std::string>{"01 / 03"}));
}

TEST_F(HuntSceneTest, EveryAnimalPatrolsItsRingOnceThePathsAreFilled) {
  EXPECT_FALSE(log.containsError("needs a path"));
  // Keyed by name, so each animal needs its own: two sharing one would make start smaller than the
  // number moved and fail the last check.
  std::map<std::string, glm::vec3> start;
  for (auto* a : engine.findObjectsOfType<Kelvo::AnimalController>()) start[a->name()] = a->transform().position();
  runFramesSeconds(2.0f);
  int moved = 0;
  for (auto* a : engine.findObjectsOfType<Kelvo::AnimalController>())
    moved += a->transform().position() != start[a->name()];
  EXPECT_EQ(moved, static_cast<int>(start.size()));
}

// Uses no fixture, since it reads plain tables. Each line is held against the herd by itself, and
// the limit must allow 20 seconds a kill and not fall from one level to the next. Level 14 asks
// for 3 + 2 + 6 = 11 kills, so it needs at least 220 seconds.
TEST(HuntLevelsTable, EveryLevelAsksOnlyForWhatTheGroundHoldsWithTimeToSpare) {
  const auto& plans = HuntLevels::plans();
  ASSERT_EQ(plans.size(), 15u);
  int lastLimit = 0;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    int kills = 0;
    for (const Kelvo::RequireAnimals& line : plans[i].lines) {
      EXPECT_LE(line.requireKill, HuntHerd::countOf(line.type)) << "level " << i + 1;
      kills += line.requireKill;
    }
    EXPECT_GE(plans[i].seconds, 20 * kills) << "level " << i + 1;
    EXPECT_GE(plans[i].seconds, lastLimit) << "level " << i + 1;
    lastLimit = plans[i].seconds;
  }
}

}  // namespace
