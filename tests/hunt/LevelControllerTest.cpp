/*
 * Drives a LevelController directly, without the GameController that would normally own it. The
 * constructor fills in the row template, container, timer label, sprites and player; start then
 * adds levels to the table and calls StartLevel with callbacks that write into outcomes. Tests
 * feed kills through UpdateResult and read counters, or run time and read the timer label. No one
 * else updates the controller here, so the label changes when a test calls DoUpdate through
 * timerText.
 */
#include <string>
#include <vector>

#include "hunt/LevelController.h"
#include "platform/render/Sprite.h"
#include "tests/hunt/HuntRig.h"

using Kelvo::AnimalTypes;
using Kelvo::LevelController;
using Kelvo::RequireAnimals;

namespace {

class LevelControllerTest : public HuntRig {
 protected:
  LevelControllerTest() {
    gm::SceneObject& row = engine.createObject("Row");
    engine.createObject("Icon", &row.transform()).addComponent<gm::UiImage>();
    // The counter text sits one level deeper than the icon, so the controller has to search below
    // the row's direct children to find it.
    gm::SceneObject& deeper = engine.createObject("Label", &row.transform());
    engine.createObject("Counter", &deeper.transform()).addComponent<gm::UiText>();
    // The template is hidden, so rows made from it must be switched on, which the first test
    // checks.
    row.setActive(false);
    level.AnimalPrefab = row;
    level.Container = engine.createObject("Rows");
    level.TimerText = engine.createObject("Timer").addComponent<gm::UiText>();
    for (int i = 0; i < Kelvo::kAnimalTypeCount; ++i) level.AnimalSprits.push_back(std::make_shared<gm::Sprite>());
    level.player = player().sceneObject();
    engine.runFrames(1);
  }

  // Appends to the table, so a second call on the same controller adds levels to the old ones.
  // Each level gets its own copy of lines and a start point at x = its index, so the player's x
  // tells which level was played.
  void start(std::vector<RequireAnimals> lines, int seconds = 120, int index = 0, int levels = 1) {
    for (int i = 0; i < levels; ++i) {
      Kelvo::LevelData data;
      data.startPoint = engine.createObject("Start " + std::to_string(i));
      data.startPoint->transform().setPosition(glm::vec3(static_cast<float>(i), 0.0f, 3.0f));
      data.secsRequireToCompleteLevel = seconds;
      data.animalsRequire = std::make_shared<std::vector<RequireAnimals>>(lines);
      level.Levels.push_back(data);
    }
    level.StartLevel(
        index, [this] { outcome("complete"); }, [this] { outcome("failed"); });
  }
  void outcome(const std::string& what) {
    const auto& p = *level.player->getComponent<Kelvo::PlayerController>();
    // The suffix is decided at the moment of the callback, which proves the roar had begun before
    // the outcome was announced.
    outcomes.push_back(what + (p.isAttacking && p.anim->getBool("isWin") ? " after roar" : ""));
  }
  std::vector<std::string> counters() const {
    std::vector<std::string> texts;
    for (const auto& label : level.counterLabels()) texts.push_back(label->text);
    return texts;
  }
  std::string timerText() {
    level.DoUpdate();
    return level.TimerText->text;
  }

  LevelController level;
  std::vector<std::string> outcomes;
};

TEST_F(LevelControllerTest, MakesOneRowPerObjectiveLineWithItsIconAndCounter) {
  start({{AnimalTypes::Deer, 3, 0}, {AnimalTypes::Wolf, 10, 0}});
  const auto& rows = level.Container->transform().children();
  ASSERT_EQ(rows.size(), 2u);
  const auto iconOf = [](gm::Transform* row) {
    return row->children().front()->sceneObject().getComponent<gm::UiImage>()->sprite;
  };
  // Sprites are indexed by the kind's enum value: Deer is 5 and Wolf is 6.
  EXPECT_EQ(iconOf(rows[0]), level.AnimalSprits[5]);
  EXPECT_EQ(iconOf(rows[1]), level.AnimalSprits[6]);
  EXPECT_TRUE(rows[0]->sceneObject().activeInHierarchy());
  EXPECT_EQ(counters(), (std::vector<std::string>{"00 / 03", "00 / 10"}));
  EXPECT_EQ(level.player->transform().position(), glm::vec3(0.0f, 0.0f, 3.0f));
}

TEST_F(LevelControllerTest, CounterTextsHaveAtLeastTwoDigits) {
  // Two digits are a minimum, not a limit: 120 is written in full, and 5 kills of 3 stay 05 and
  // are not capped.
  const std::vector<std::pair<RequireAnimals, std::string>> cases{{{AnimalTypes::Deer, 3, 0}, "00 / 03"},
                                                                  {{AnimalTypes::Deer, 3, 5}, "05 / 03"},
                                                                  {{AnimalTypes::Deer, 120, 12}, "12 / 120"}};
  for (const auto& [line, text] : cases) EXPECT_EQ(LevelController::CounterText(line), text);
}

TEST_F(LevelControllerTest, RequiredKillsCountDownAndTheLastCompletesAfterTheRoar) {
  start({{AnimalTypes::Deer, 3, 0}, {AnimalTypes::Wolf, 2, 0}});
  // Kinds may come in any order. These four leave wolves at 2 of 2 and deer at 2 of 3, so the
  // level stays open until the fifth kill.
  for (AnimalTypes kill : {AnimalTypes::Wolf, AnimalTypes::Deer, AnimalTypes::Deer, AnimalTypes::Wolf}) {
    level.UpdateResult(kill);
  }
  EXPECT_EQ(counters(), (std::vector<std::string>{"02 / 03", "02 / 02"}));
  EXPECT_TRUE(outcomes.empty());
  level.UpdateResult(AnimalTypes::Deer);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"complete after roar"}));
  EXPECT_EQ(counters(), (std::vector<std::string>{"03 / 03", "02 / 02"}));
}

TEST_F(LevelControllerTest, AKillOfAKindThatIsNoObjectiveFailsWithoutCounting) {
  start({{AnimalTypes::Deer, 3, 0}, {AnimalTypes::Wolf, 2, 0}});
  level.UpdateResult(AnimalTypes::Deer);
  level.UpdateResult(AnimalTypes::Zebra);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed after roar"}));
  // The deer counted before the failure keeps its place; the zebra changes neither row.
  EXPECT_EQ(counters(), (std::vector<std::string>{"01 / 03", "00 / 02"}));
}

TEST_F(LevelControllerTest, TwoLinesOfOneKindBothCountEveryKillAndKeepCountingPastTheTarget) {
  // The bear line is there to stay unmet; without it the third deer would complete the level.
  start({{AnimalTypes::Deer, 1, 0}, {AnimalTypes::Deer, 3, 0}, {AnimalTypes::Bear, 1, 0}});
  for (int i = 0; i < 3; ++i) level.UpdateResult(AnimalTypes::Deer);
  EXPECT_EQ(counters(), (std::vector<std::string>{"03 / 01", "03 / 03", "00 / 01"}));
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(LevelControllerTest, TheCountdownHoldsUntilOkThenCountsInScaledSeconds) {
  start({{AnimalTypes::Deer, 3, 0}}, 120);
  // The label shows the limit less one less the whole seconds counted: 120 - 1 - 0 = 119. After 3
  // ticks it is 116, and after 5 it is 114.
  EXPECT_EQ(timerText(), "01 : 59");
  runSeconds(5.0f);
  EXPECT_EQ(timerText(), "01 : 59");
  level.Timer->Play();
  runSeconds(3.1f);
  EXPECT_EQ(timerText(), "01 : 56");
  gm::Time::setTimeScale(0.0f);
  // Frames still run at scale zero, but no scaled time passes, so ten seconds of them leave the
  // label alone.
  runSeconds(10.0f);
  EXPECT_EQ(timerText(), "01 : 56");
  gm::Time::setTimeScale(1.0f);
  runSeconds(2.0f);
  EXPECT_EQ(timerText(), "01 : 54");
}

TEST_F(LevelControllerTest, TheEndOfTheCountdownFailsTheLevelOnceAndTheLabelHoldsAtZero) {
  start({{AnimalTypes::Deer, 3, 0}}, 2);
  level.Timer->Play();
  // One tick has passed, so the label reads 2 - 1 - 1 = 0, yet the level fails at the second tick.
  runSeconds(1.5f);
  EXPECT_EQ(timerText(), "00 : 00");
  EXPECT_TRUE(outcomes.empty());
  runSeconds(5.0f);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));
  // The count stops at the limit through the remaining seconds, which is why a single failure is
  // recorded, and without a roar.
  EXPECT_EQ(level.Timer->incr, 2);
  EXPECT_EQ(timerText(), "00 : 00");
  // The timer's own text goes on to 2 - 1 - 2 = -1; holding at zero is done where the label is
  // written.
  EXPECT_EQ(level.Timer->Output(Kelvo::TimeCounter::Format::milesecesInverse), "00 : -01");
}

TEST_F(LevelControllerTest, ALevelIndexOutsideTheTablePlaysTheNearestLevel) {
  const std::vector<std::pair<int, int>> cases{{-1, 0}, {0, 0}, {2, 2}, {3, 2}, {99, 2}};
  for (const auto& [asked, played] : cases) {
    // A fresh controller empties the table and leaves everything but the player unset, so
    // StartLevel must also cope without a template, container or timer label.
    level = LevelController{};
    level.player = engine.find("Player");
    log.clear();
    start({{AnimalTypes::Deer, 1, 0}}, 60, asked, 3);
    EXPECT_EQ(level.currentLevelIndex(), played) << asked;
    EXPECT_EQ(level.player->transform().position().x, static_cast<float>(played)) << asked;
    // One message is expected when the index was moved into range, none when it was used as asked;
    // 3 is the first index past a table of three.
    EXPECT_EQ(linesWith("does not exist"), asked == played ? 0 : 1) << asked;
  }
}

TEST_F(LevelControllerTest, AnEmptyTableLogsAndPlaysNothing) {
  level.StartLevel(
      0, [this] { outcome("complete"); }, [this] { outcome("failed"); });
  EXPECT_TRUE(log.containsError("level table is empty"));
  // With no level started, kills and updates must pass without reaching for one, and neither
  // callback may run.
  level.UpdateResult(AnimalTypes::Deer);
  level.DoUpdate();
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
