/*
 * Opens the menu straight on its level selection and checks the 15 level buttons: which are
 * locked, which one carries the selector and how far the row is scrolled. Each test fills the
 * preference store before it loads the menu, because the selection is worked out from the stored
 * counts on opening. Taps and the local advert service then drive the changes, which are read back
 * from the store and the scene.
 */
#include "hunt_menus/LevelSelection.h"
#include "platform/render/ui/UiScrollbar.h"
#include "platform/render/ui/UiText.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

using Kind = gm::LocalAdService::CallKind;

class LevelSelectionTest : public HuntSceneTest {
 protected:
  // Zero leaves UnlockLevel unwritten, as on a fresh install. openMenu dates the last daily reward
  // today, so its panel does not cover the level buttons.
  void openLevels(int unlocked) {
    if (unlocked > 0) gm::PreferenceStore::setInt("UnlockLevel", unlocked);
    gm::PreferenceStore::setInt("isLevelSelection", 1);
    openMenu();
  }
  bool locked(int level) { return shown("Level" + std::to_string(level) + "/Lock"); }
  // The lock must stay the button's first child for this to find it. activeSelf reads its own
  // switch, whatever the panels above it do.
  bool lockedIcon(int level) {
    return object("Level" + std::to_string(level)).transform().child(0)->sceneObject().activeSelf();
  }
  std::string selectorOn() { return object("Selector").transform().parent()->sceneObject().name(); }
  float scroll() { return component<gm::UiScrollbar>("Scrollbar").value(); }
};

TEST_F(LevelSelectionTest, AFreshInstallUnlocksLevelOneAndSelectsIt) {
  openLevels(0);
  EXPECT_EQ(pref("CurrentLevel"), 1);
  EXPECT_EQ(pref("UnlockLevel"), 1);
  EXPECT_FALSE(lockedIcon(1));
  for (int level = 2; level <= 15; ++level) EXPECT_TRUE(lockedIcon(level)) << level;
  EXPECT_EQ(selectorOn(), "Level1");
  runSeconds(0.2f);
  EXPECT_EQ(scroll(), 0.0f);
}

TEST_F(LevelSelectionTest, OpeningSelectsTheHighestUnlockedLevelAndScrollsToItAfterATenthOfASecond) {
  struct Case {
    int stored;
    int selected;
    // With 15 buttons there are 14 steps, so level n scrolls to (n - 1) / 14: level 4 gives 3 / 14
    // and level 15 gives 1.
    float value;
  };
  // Counts past the last button (won level 15, an old store) stay on the 15 buttons.
  const Case cases[] = {{4, 4, 3.0f / 14.0f}, {15, 15, 1.0f}, {16, 15, 1.0f}, {99, 15, 1.0f}};
  for (const Case& c : cases) {
    // The store lasts through the loop: without this, the 15 left by one case would already
    // satisfy the next.
    gm::PreferenceStore::setInt("CurrentLevel", 1);
    openLevels(c.stored);
    EXPECT_EQ(pref("CurrentLevel"), c.selected) << c.stored;
    EXPECT_EQ(selectorOn(), "Level" + std::to_string(c.selected)) << c.stored;
    for (int level = 1; level <= 15; ++level) EXPECT_EQ(lockedIcon(level), level > c.selected) << level;
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(scroll(), c.value) << c.stored;
  }
}

TEST_F(LevelSelectionTest, TappingAnUnlockedLevelSelectsItWithoutScrolling) {
  openLevels(4);
  // The opening scroll has to be over before the tap, or the last check could not tell the two
  // apart.
  runSeconds(0.2f);
  tap("Level2");
  EXPECT_EQ(pref("CurrentLevel"), 2);
  EXPECT_EQ(selectorOn(), "Level2");
  runSeconds(0.2f);
  EXPECT_FLOAT_EQ(scroll(), 3.0f / 14.0f);
}

TEST_F(LevelSelectionTest, AWatchedVideoUnlocksTheNextLockedLevelAndSelectsIt) {
  openLevels(4);
  runSeconds(0.2f);
  // The tap on level 9 does not choose what opens: the video raises UnlockLevel from 4 to 5, and
  // level 5 is selected.
  tap("Level9");
  ASSERT_TRUE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(component<gm::UiText>("TitleText").text, "Unlock Level");
  EXPECT_EQ(component<gm::UiText>("RewardforText").text, "Watch video ad to unlock level.");
  EXPECT_EQ(pref("UnlockLevel"), 4);
  tap("WatchVideo");
  engine.runFrames(2);
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(pref("UnlockLevel"), 5);
  EXPECT_EQ(pref("CurrentLevel"), 5);
  EXPECT_EQ(selectorOn(), "Level5");
  EXPECT_FALSE(lockedIcon(5));
  EXPECT_TRUE(lockedIcon(6));
}

TEST_F(LevelSelectionTest, WithoutAVideoOrWithASkippedOneNothingUnlocks) {
  openLevels(4);
  ads->setRewardedVideoAvailable(false);
  tap("Level9");
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(pref("UnlockLevel"), 4);

  ads->setRewardedVideoAvailable(true);
  ads->setRewardedVideoOutcome(gm::LocalAdService::VideoOutcome::Skipped);
  tap("Level9");
  tap("WatchVideo");
  engine.runFrames(2);
  EXPECT_TRUE(shown("WatchVideoAdPanel"));  // the offer stays open
  tap("Cancel");
  EXPECT_FALSE(shown("WatchVideoAdPanel"));
  EXPECT_EQ(pref("UnlockLevel"), 4);
  EXPECT_EQ(pref("CurrentLevel"), 4);
}

TEST_F(LevelSelectionTest, BackReturnsToTheMenuAndSendsItsEvent) {
  openLevels(1);
  tap("LevelBack");
  EXPECT_TRUE(shown("MenuPanel"));
  // A count of one also shows that opening the selection sent nothing.
  ASSERT_EQ(analytics->events().size(), 1u);
  EXPECT_EQ(analytics->events()[0].name, "UI_Navigation:Level_Selection_Screen:Back_BtnClick");
  EXPECT_EQ(analytics->events()[0].value, 0.0f);
}

TEST_F(LevelSelectionTest, ADailyRewardClaimedWhileTheSelectionIsOpenUnlocksTheLevelThereAtOnce) {
  gm::PreferenceStore::setInt("UnlockLevel", 3);
  // One day before the fixture's fixed clock, so a reward is due; openMenu(false) below keeps this
  // date from being overwritten with today's.
  gm::PreferenceStore::setString("LastDateTime", day(2026, 3, 9).toText());
  gm::PreferenceStore::setInt("isLevelSelection", 1);
  openMenu(false);
  ASSERT_TRUE(shown("DailyRewardPanel"));
  EXPECT_TRUE(lockedIcon(4));
  tap("ClaimButton");
  engine.step();
  EXPECT_EQ(pref("UnlockLevel"), 4);
  EXPECT_FALSE(lockedIcon(4));
  EXPECT_TRUE(lockedIcon(5));
}

// A shade alone would leave a player who cannot see it guessing which levels are open.
TEST_F(LevelSelectionTest, ALockedLevelCarriesAPadlockAndTheWord) {
  openLevels(2);
  // Two unlocked levels and two locked ones. Padlock and word exist on all four, and only their
  // visibility differs.
  for (int level = 1; level <= 4; ++level) {
    gm::Transform& button = object("Level" + std::to_string(level)).transform();
    const gm::Transform* padlock = button.find("Lock/Padlock");
    const gm::Transform* word = button.find("Lock/LockText");
    ASSERT_TRUE(padlock != nullptr && word != nullptr) << level;
    EXPECT_EQ(padlock->sceneObject().activeInHierarchy(), level > 2) << level;
    EXPECT_EQ(word->sceneObject().activeInHierarchy(), level > 2) << level;
    EXPECT_EQ(gm::test::component<gm::UiText>(word->sceneObject()).text, "LOCKED");
  }
}
