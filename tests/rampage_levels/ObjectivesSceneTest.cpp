/*
 * Plays the career scene through its buttons and the gorilla's hits, then checks the objectives
 * dialog, the kill counts, the countdown and the outcome left in the preferences. Starting a level
 * opens the dialog with the player held; play hides it, sets objective_chek to 1 and starts the
 * clock. Kills lower the counts, and either the last one or the end of the time stores GameOver
 * and leads to the results scene. The dialog is read through the fixture's own pointer, because
 * engine.find does not return it while hidden.
 */
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/render/TextMesh.h"
#include "rampage/JoyStick.h"
#include "rampage/ScoreScript.h"
#include "rampage_levels/CareerLevels.h"
#include "rampage_levels/ClockText.h"
#include "rampage_levels/LevelTime.h"
#include "tests/rampage_levels/CareerSceneFixture.h"

using namespace rampage;

namespace {

// The icon objects in the objectives' kind order.
const std::vector<std::string> kIcons{"zebraObjective",    "lionObjective",   "cheetaObjective", "pantherObjective",
                                      "elephantObjective", "deerObjective",   "hipoObjective",   "wolfObjective",
                                      "beerObjective",     "GorilaObjective", "HunterObjective"};

class ObjectivesSceneTest : public CareerSceneTest {
 protected:
  // Returns null when there is no dialog or it has no such child. iconText and iconShown use the
  // result directly, so they need the name of an icon that the dialog has.
  gm::SceneObject* iconObject(const std::string& name) {
    gm::Transform* found = dialog ? dialog->transform().find(name) : nullptr;
    return found != nullptr ? &found->sceneObject() : nullptr;
  }
  std::string iconText(const std::string& name) {
    return iconObject(name)->getComponentInChildren<gm::TextMesh>(true)->text;
  }
  // True only while the dialog is showing too, so it cannot tell anything about an icon after play
  // has hidden the dialog.
  bool iconShown(const std::string& name) { return iconObject(name)->activeInHierarchy(); }
  glm::vec3 slotPosition(int slot) { return dialog->transform().find("place" + std::to_string(slot))->position(); }
  bool joystickOn() { return component<JoyStick>("JoyStick").joystickEnabled; }
};

TEST_F(ObjectivesSceneTest, LevelOneShowsItsTargetsInSlotOrderAndHoldsThePlayerUntilPlay) {
  startLevel(1);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_TRUE(iconShown("lionObjective"));
  EXPECT_TRUE(iconShown("deerObjective"));
  EXPECT_EQ(iconText("lionObjective"), "x1");
  EXPECT_EQ(iconText("deerObjective"), "x2");
  EXPECT_EQ(iconObject("lionObjective")->transform().position(), slotPosition(1));
  EXPECT_EQ(iconObject("deerObjective")->transform().position(), slotPosition(2));
  EXPECT_FALSE(iconShown("zebraObjective"));
  EXPECT_EQ(Objectives::objective_chek, 0);
  EXPECT_FALSE(joystickOn());
  EXPECT_EQ(engine.find("HelpButton"), nullptr) << "hidden until play";
  EXPECT_EQ(engine.find("LevelTimer"), nullptr) << "the clock starts with play";
  gamePlay().pauseGame();
  EXPECT_FALSE(gamePlay().isGamePaused()) << "no pause while the dialog holds the player";

  press("PlayButton");
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(Objectives::objective_chek, 1);
  EXPECT_TRUE(joystickOn());
  EXPECT_TRUE(object("HelpButton").activeSelf());
  engine.step();
  // The text cuts off fractions, so the first frame off 150 seconds already reads 2:29, while the
  // stored limit stays 150.
  EXPECT_EQ(component<gm::TextMesh>("LevelTimer").text, "2:29");
  EXPECT_EQ(gm::PreferenceStore::getInt("Time"), 150);
}

TEST_F(ObjectivesSceneTest, KillsCountByParentTagAndCompletingTheLevelStoresTheOutcomeAndOpensTheResults) {
  startLevel(1);
  press("PlayButton");
  gm::SceneObject& zebra = animalTagged("zebra");
  gorillaHits(zebra);
  EXPECT_EQ(zebra.tag(), "Untagged") << "untagged whatever the kind";
  // A count of -1 marks a kind the level does not ask for, and a kill of that kind leaves it there
  // instead of counting further down.
  EXPECT_EQ(objectives().zebraCount, -1);
  EXPECT_EQ(component<ScoreScript>("Score").score, 10) << "a kill that is no objective still scores";

  gorillaHits(animalTagged("deer"));
  EXPECT_EQ(objectives().deerCount, 1);
  press("HelpButton");
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_FALSE(joystickOn());
  EXPECT_EQ(Objectives::objective_chek, 0);
  EXPECT_EQ(iconText("lionObjective"), "0/1");
  // Reopened through help, the dialog shows kills out of the number asked for: two deer less a
  // remaining count of 1 gives 1/2. Before the first play it showed only x2.
  EXPECT_EQ(iconText("deerObjective"), "1/2");
  press("PlayButton");

  gorillaHits(animalTagged("lion"));
  EXPECT_EQ(sceneName(), "GamePlay");
  EXPECT_FALSE(gm::PreferenceStore::hasKey("GameOver"));
  gm::SceneObject& lastDeer = animalTagged("deer", 1);
  gorillaHits(lastDeer);
  // Read before the next step, because that step leaves the GamePlay scene the score belongs to.
  const int score = component<ScoreScript>("Score").score;
  // The zebra, the first deer, the lion and the last deer, in the order they were hit: 50 in all.
  EXPECT_EQ(score, 10 + 10 + 20 + 10);
  engine.step();
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "LevelComplete");
  EXPECT_EQ(gm::PreferenceStore::getInt("Earning"), score);
  EXPECT_EQ(sceneName(), "Game Over");
}

TEST_F(ObjectivesSceneTest, ACounterStopsAtZeroAndADisabledObjectivesCountsNoMore) {
  startLevel(2);  // cheetah x1, zebra x1
  press("PlayButton");
  objectives().decreaseCountAccordingtoTag("cheetah");
  objectives().decreaseCountAccordingtoTag("cheetah");
  // The level asks for one cheetah, so the second call finds the count at 0 and must not take it
  // to -1, the value of a kind not asked for.
  EXPECT_EQ(objectives().cheetahCount, 0);
  objectives().decreaseCountAccordingtoTag("Cheetah");
  objectives().decreaseCountAccordingtoTag("deer");
  EXPECT_EQ(objectives().deerCount, -1);
  // Disabling drops the subscription to kills and enabling does not bring it back, so the zebra
  // hit below leaves its count at 1.
  objectives().setEnabled(false);
  objectives().setEnabled(true);
  gorillaHits(animalTagged("zebra"));
  EXPECT_EQ(objectives().zebraCount, 1) << "it subscribes on its first frame only";
}

TEST_F(ObjectivesSceneTest, HelpIsIgnoredWhilePaused) {
  startLevel(1);
  press("PlayButton");
  press("PauseButton");
  ASSERT_TRUE(gamePlay().isGamePaused());
  press("HelpButton");
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(Objectives::objective_chek, 1);
  EXPECT_TRUE(objectives().firstDisplay);
}

// Every career level: its icons in slot order with their counts, the rest
// hidden, and its time limit stored when play starts.
TEST_F(ObjectivesSceneTest, EveryCareerLevelShowsItsTargetsInItsSlotsAndStoresItsTimeLimit) {
  // Both tables are indexed by level - 1: level 6 has 4 icons and 400 seconds, level 15 has 8
  // icons and 600 seconds.
  const std::vector<int> iconCounts{2, 2, 2, 2, 2, 4, 3, 4, 4, 6, 6, 6, 7, 7, 8};
  const std::vector<int> limits{150, 220, 250, 230, 300, 400, 400, 500, 550, 600, 600, 600, 600, 600, 600};
  for (int level = 1; level <= CareerLevels::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    startLevel(level);
    const auto targets = CareerLevels::targetsOf(level);
    ASSERT_EQ(static_cast<int>(targets.size()), iconCounts[static_cast<std::size_t>(level - 1)]);
    std::vector<bool> listed(kIcons.size(), false);
    int slot = 1;
    for (const CareerLevels::Target& target : targets) {
      // The kind's numeric value is the index into kIcons, so that list must keep the order of the
      // enum or the wrong icons are checked.
      const std::string& icon = kIcons[static_cast<std::size_t>(target.kind)];
      listed[static_cast<std::size_t>(target.kind)] = true;
      EXPECT_TRUE(iconShown(icon)) << icon;
      EXPECT_EQ(iconText(icon), std::string("x").append(std::to_string(target.count))) << icon;
      EXPECT_EQ(iconObject(icon)->transform().position(), slotPosition(slot++)) << icon;
    }
    for (std::size_t kind = 0; kind < kIcons.size(); ++kind) {
      if (!listed[kind]) {
        EXPECT_FALSE(iconShown(kIcons[kind])) << kIcons[kind];
      }
    }
    press("PlayButton");
    engine.step();
    EXPECT_EQ(gm::PreferenceStore::getInt("Time"), limits[static_cast<std::size_t>(level - 1)]);
  }
  // The loop ends with level 15 loaded and its dialog hidden by play, so the icon's own flag is
  // read; iconShown would be false here.
  EXPECT_TRUE(iconObject("HunterObjective")->activeSelf());
  EXPECT_EQ(iconObject("HunterObjective")->transform().position(), slotPosition(8)) << "level 15: the hunter last";
}

TEST_F(ObjectivesSceneTest, FreePlaySkipsTheDialogAndNeverStoresACompletion) {
  startLevel(0);
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(engine.find("HelpButton"), nullptr);
  EXPECT_TRUE(joystickOn());
  EXPECT_EQ(Objectives::objective_chek, 1);
  runSeconds(2.0f);
  // Free play has a limit of its own, and the stored value is that limit, not the time left after
  // two seconds.
  EXPECT_EQ(gm::PreferenceStore::getInt("Time"), 2000);
  EXPECT_FALSE(gm::PreferenceStore::hasKey("GameOver")) << "no completion written, nor saved, every frame";
  EXPECT_FALSE(gm::PreferenceStore::hasKey("Earning"));
  // Set by hand so that a completion written on any later frame would show by replacing it.
  gm::PreferenceStore::setString("GameOver", "TimeUp");
  engine.step();
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "TimeUp") << "another outcome is not overwritten";
}

TEST_F(ObjectivesSceneTest, AStoredLevelBeyondTheCareerIsLoggedAndGivesNoFreeCompletion) {
  // Must exist before the level starts, since the message is logged during the start.
  gm::LogCapture log;
  startLevel(16);
  EXPECT_TRUE(log.contains(
      "Objectives: the stored level 16 is no career level (1 to 15); it has no targets and cannot be completed"));
  for (const std::string& icon : kIcons) EXPECT_FALSE(iconShown(icon)) << icon;
  // With no targets there is nothing left to kill, which must not pass for a level completed.
  EXPECT_FALSE(gm::PreferenceStore::hasKey("GameOver"));
  press("PlayButton");
  engine.step();
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "TimeUp") << "no time limit: the time is up at once";
  EXPECT_EQ(gm::PreferenceStore::getInt("Time"), 0);
  EXPECT_EQ(sceneName(), "Game Over");
}

TEST_F(ObjectivesSceneTest, TheCountdownHoldsWhilePausedAndEndsTheRunWithTimeUp) {
  startLevel(1);
  press("PlayButton");
  runSeconds(10.0f);
  LevelTime& clock = component<LevelTime>("LevelTimer");
  const float left = clock.timeLeft();
  EXPECT_NEAR(left, 140.0f, 0.1f);
  press("PauseButton");
  runSeconds(20.0f);
  EXPECT_FLOAT_EQ(clock.timeLeft(), left);
  press("HelpButton");  // ignored while paused
  press("ResumeButton");
  press("HelpButton");
  runSeconds(5.0f);
  EXPECT_LT(clock.timeLeft(), left - 4.9f) << "the clock runs on while the dialog is reopened";
  press("PlayButton");
  const float remaining = clock.timeLeft();
  ClockText::Buffer shown{};
  EXPECT_EQ(component<gm::TextMesh>("LevelTimer").text, ClockText::format(remaining, shown));
  // About 135 seconds are left, so the text is near 2:15. Only the first three characters are
  // compared, which leaves room for the frames the presses take.
  EXPECT_EQ(component<gm::TextMesh>("LevelTimer").text.substr(0, 3), "2:1");
  // The loop's limit of 60 * 140 frames is longer than the 135 seconds or so that remain, so the
  // countdown ends it, not the limit. The count is then compared with the remaining time to within
  // 0.05 seconds, or three frames.
  int frames = 0;
  while (sceneName() == "GamePlay" && frames++ < 60 * 140) engine.step();
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "TimeUp");
  EXPECT_EQ(sceneName(), "Game Over");
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, remaining, 0.05f);
}

TEST_F(ObjectivesSceneTest, OnlyGameplayKeepsASlowedTimeScaleWhenItStarts) {
  startLevel(1);
  gm::Time::setTimeScale(0.2f);
  ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
  EXPECT_FLOAT_EQ(gm::Time::timeScale(), 0.2f) << "the gorilla brings it back";
  for (const char* scene : {"Game Over", "Mainmenu2", "Mode Selection", "Level Selection", "ViewScene"}) {
    // Slowed again for each scene, because the load before it has put the scale back to 1 and the
    // check would otherwise prove nothing.
    gm::Time::setTimeScale(0.2f);
    ASSERT_TRUE(engine.scenes().loadNow(scene));
    EXPECT_FLOAT_EQ(gm::Time::timeScale(), 1.0f) << scene;
  }
}

}  // namespace
