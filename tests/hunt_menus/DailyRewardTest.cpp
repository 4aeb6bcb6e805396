#include "hunt_menus/DailyRewardNew.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

// The daily reward panel of the menu scene on a fixed clock.
class DailyRewardTest : public HuntSceneTest {
 protected:
  // A menu start on `today` after a claim on `last`; whether the panel shows.
  bool startsWithReward(const gm::LocalDateTime& last, const gm::LocalDateTime& today) {
    gm::PreferenceStore::setString("LastDateTime", last.toText());
    return startOn(today);
  }
  bool startOn(const gm::LocalDateTime& today) {
    gm::Clock::setFixed(today);
    openMenu(false);
    return shown("DailyRewardPanel");
  }
  Kelvo::DailyRewardNew& daily() { return component<Kelvo::DailyRewardNew>("MenuManager"); }
};

TEST_F(DailyRewardTest, TheFirstStartShowsThePanelAndStoresTheDateSoTheSameDayShowsNothing) {
  EXPECT_TRUE(startOn(day(2026, 3, 10)));
  EXPECT_EQ(gm::PreferenceStore::getString("LastDateTime"), day(2026, 3, 10).toText());
  gm::LocalDateTime evening = day(2026, 3, 10);
  evening.hour = 22;
  EXPECT_FALSE(startOn(evening));
}

TEST_F(DailyRewardTest, ThePanelShowsOnceACalendarDayHasPassed) {
  struct Case {
    gm::LocalDateTime last, today;
    bool shows;
  };
  const Case cases[] = {
      {day(2026, 3, 5), day(2026, 3, 6), true},  // the next day
      {day(2026, 3, 5), day(2026, 4, 3), true},  // an earlier day number of a later month
      {day(2026, 3, 5), day(2026, 4, 1), true},  // ... the 1st to the 5th of the next month
      {day(2026, 3, 5), day(2026, 4, 5), true},
      {day(2026, 1, 31), day(2026, 2, 1), true},   // a claim on the 31st does not block the next month
      {day(2026, 12, 31), day(2027, 1, 1), true},  // year end
      {day(2028, 2, 28), day(2028, 2, 29), true},  // leap day
      {day(2028, 2, 29), day(2028, 3, 1), true},
      {day(2026, 3, 5), day(2026, 3, 5), false},    // the same day
      {day(2027, 1, 1), day(2026, 12, 31), false},  // the clock set back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(startsWithReward(c.last, c.today), c.shows) << c.last.toText() << " -> " << c.today.toText();
  }
}

TEST_F(DailyRewardTest, AClockSetBackGivesNothingAndSaysSoAndTheNextRealDayWorks) {
  EXPECT_FALSE(startsWithReward(day(2026, 3, 10), day(2026, 3, 9)));
  EXPECT_TRUE(logged("before the last claim"));
  EXPECT_EQ(gm::PreferenceStore::getString("LastDateTime"), day(2026, 3, 10).toText());
  EXPECT_TRUE(startOn(day(2026, 3, 11)));
  EXPECT_TRUE(log.contains("<color=green>GiveReward</color>"));
}

TEST_F(DailyRewardTest, AnUnreadableStoredDateCountsAsAFirstStart) {
  gm::PreferenceStore::setString("LastDateTime", "31/31/31 not a date");
  EXPECT_TRUE(startOn(day(2026, 3, 10)));
  EXPECT_EQ(gm::PreferenceStore::getString("LastDateTime"), day(2026, 3, 10).toText());
}

TEST_F(DailyRewardTest, AClaimUnlocksOneLevelOncePerShowingAndNeverPastTheLast) {
  gm::PreferenceStore::setInt("UnlockLevel", 14);
  ASSERT_TRUE(startsWithReward(day(2026, 3, 9), day(2026, 3, 10)));
  gm::Clock::setFixed(day(2026, 3, 10));
  tap("ClaimButton");
  EXPECT_FALSE(shown("DailyRewardPanel"));
  EXPECT_EQ(pref("UnlockLevel"), 15);
  daily().DailyRewardClaim();  // a second tap of the same showing
  EXPECT_EQ(pref("UnlockLevel"), 15);
  EXPECT_FALSE(startOn(day(2026, 3, 20)));  // all levels open: no panel any more
}

TEST_F(DailyRewardTest, ACountPastTheLastLevelSkipsThePanelAndAClaimNeverRaisesIt) {
  struct Case {
    int stored;
    bool shows;
    int afterClaim;
  };
  const Case cases[] = {{3, true, 4}, {15, false, 15}, {16, false, 16}};
  for (const Case& c : cases) {
    gm::PreferenceStore::setInt("UnlockLevel", c.stored);
    EXPECT_EQ(startsWithReward(day(2026, 3, 1), day(2026, 3, 2)), c.shows) << c.stored;
    if (c.shows) tap("ClaimButton");
    daily().DailyRewardClaim();  // nothing to claim when not shown
    EXPECT_EQ(pref("UnlockLevel"), c.afterClaim) << c.stored;
  }
}
