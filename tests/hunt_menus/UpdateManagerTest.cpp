/*
 * Checks the weekly refresh: UpdateManager stamps a day in the preference store and fires
 * redownload once seven calendar days lie between that stamp and today. The tests fix the clock to
 * a date, call CheckForDayUpdate() directly and count how often the callback ran, without stepping
 * the engine. The stamp and the counter carry over from check to check, so the order of the dates
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "hunt_menus/UpdateManager.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"

using Kelvo::UpdateManager;

class UpdateManagerTest : public ::testing::Test {
 protected:
  // The time of day is the same for all dates, so two of them differ by whole days.
  static gm::LocalDateTime day(int year, int month, int dayOfMonth) { return {year, month, dayOfMonth, 9, 30, 0}; }
  void SetUp() override {
    gm::PreferenceStore::openInMemory();
    manager = &engine.createObject("UpdateManager").addComponent<UpdateManager>();
    manager->redownload.add([this] { ++refreshes; });
  }
  // The fixed clock is global and would otherwise still hold in the tests that run after this one.
  void TearDown() override { gm::Clock::useSystemClock(); }
  void checkOn(const gm::LocalDateTime& today) {
    gm::Clock::setFixed(today);
    manager->CheckForDayUpdate();
  }
  // A first run on `first`, then a check on `today`; whether it refreshed.
  bool refreshesBetween(const gm::LocalDateTime& first, const gm::LocalDateTime& today) {
    // Wiping the store makes the next check a first run again, although the manager stays the same
    // object across cases.
    gm::PreferenceStore::deleteAll();
    refreshes = 0;
    checkOn(first);
    checkOn(today);
    return refreshes == 1;
  }

  gm::Engine engine;
  // The component lives in `engine`, so the pointer is good only as long as that is.
  UpdateManager* manager = nullptr;
  int refreshes = 0;
};

TEST_F(UpdateManagerTest, TheFirstRunStampsTheDayWithoutARefresh) {
  checkOn(day(2026, 3, 3));
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(gm::PreferenceStore::getInt("DailyCounter"), 0);
  // This key holds the stamp's day of the month, not a count of weeks.
  EXPECT_EQ(gm::PreferenceStore::getInt("weeklyUpdate"), 3);
  EXPECT_EQ(manager->date, 3);
  EXPECT_EQ(manager->month, 3);
}

TEST_F(UpdateManagerTest, ARefreshComesAfterSevenCalendarDays) {
  struct Case {
    gm::LocalDateTime stamp, today;
    bool refreshes;
  };
  // The difference has to come from whole dates. By day numbers alone, 25 January to 3 February is
  // 3 - 25 = -22, while the calendar gives 9 days and so a refresh.
  const Case cases[] = {
      {day(2026, 3, 3), day(2026, 3, 10), true},   {day(2026, 3, 3), day(2026, 3, 9), false},
      {day(2026, 1, 25), day(2026, 2, 3), true},    // over a month end
      {day(2026, 3, 31), day(2026, 3, 31), false},  // the same day, whatever the month's length
      {day(2026, 12, 28), day(2027, 1, 4), true},   // over a year end
      {day(2028, 2, 25), day(2028, 3, 3), true},    // seven days with a leap day
      {day(2027, 2, 25), day(2027, 3, 3), false},   // six without one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refreshesBetween(c.stamp, c.today), c.refreshes) << c.stamp.toText() << " -> " << c.today.toText();
  }
}

TEST_F(UpdateManagerTest, DailyChecksRefreshEveryWeekAcrossMonthEndsAndCountModuloSeven) {
  checkOn(day(2026, 1, 20));
  // The checks on the six days in between must leave the stamp alone, or the gap would never grow
  // to seven. Refreshes fall on 27 January, 3 February and so on up to 31 March.
  for (int d = 21; d <= 31; ++d) checkOn(day(2026, 1, d));
  for (int d = 1; d <= 28; ++d) checkOn(day(2026, 2, d));
  for (int d = 1; d <= 31; ++d) checkOn(day(2026, 3, d));
  EXPECT_EQ(refreshes, 10);  // 20 January + 70 days = 31 March
  EXPECT_EQ(gm::PreferenceStore::getInt("DailyCounter"), 10 % 7);
  EXPECT_EQ(gm::PreferenceStore::getInt("weeklyUpdate"), 31);
}

TEST_F(UpdateManagerTest, AClockSetBackRestampsSoTheRefreshResumesAWeekLater) {
  checkOn(day(2026, 3, 10));
  gm::LogCapture log;
  // Nine days before the stamp: nothing refreshes, but the stamp moves back to 1 March. That makes
  // 8 March the seventh day, whereas the old stamp would have held the refresh back until 17
  // March.
  checkOn(day(2026, 3, 1));
  EXPECT_EQ(refreshes, 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("before the last refresh"), std::string::npos);
  checkOn(day(2026, 3, 8));
  EXPECT_EQ(refreshes, 1);
}

TEST_F(UpdateManagerTest, AStampWithoutItsDateRefreshesAtOnce) {
  // Only the counter and the day of the month are stored, which cannot tell how long ago the stamp
  // was made. The check refreshes, counts from 2 to 3 and stamps 3 April, so 9 April is only six
  // days on.
  gm::PreferenceStore::setInt("DailyCounter", 2);
  gm::PreferenceStore::setInt("weeklyUpdate", 25);
  checkOn(day(2026, 4, 3));
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(gm::PreferenceStore::getInt("DailyCounter"), 3);
  checkOn(day(2026, 4, 9));
  EXPECT_EQ(refreshes, 1);
}
