/*
 * Compares the stored stamp with the clock by calendar day and opens one claim when a later day
 * has come. A first start stores the stamp as soon as the panel shows, while on later days only
 * the claim stores it, so an unclaimed offer can return at the next start.
 */
#include "hunt_menus/DailyRewardNew.h"

#include <optional>

#include "hunt_menus/AudioController.h"
#include "hunt/LevelProgress.h"
#include "hunt_menus/CalendarDay.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"

namespace Kelvo {

void DailyRewardNew::onFirstFrame() {
  if (LevelProgress::allUnlocked()) return;
  DateTimeNow = gm::Clock::now();
  const std::optional<gm::LocalDateTime> last =
      gm::LocalDateTime::parse(gm::PreferenceStore::getString(LastDateTimeStr));
  if (!last) {  // a first start, or a stamp that cannot be read
    showPanel();
    storeNow(DateTimeNow);
    return;
  }
  DateTimeLast = *last;
  // From 31 January 23:50 to 1 February 00:10 is 1 day, though only twenty minutes passed.
  const int days = CalendarDay::daysBetween(DateTimeLast, DateTimeNow);
  if (days > 0) {
    showPanel();
    gm::Log::debug("<color=green>GiveReward</color>");
  } else if (days < 0) {
    gm::Log::debug("Daily reward: the clock reads " + DateTimeNow.toText() + ", before the last claim " +
                   DateTimeLast.toText() + "; no reward");
  }
}

void DailyRewardNew::DailyRewardClaim() {
  AudioController::Instance().Click();
  if (!claimOpen_) return;
  // Closed before the reward is given, so a repeated tap only clicks.
  claimOpen_ = false;
  storeNow(gm::Clock::now());
  LevelProgress::raiseUnlockLevel();
}

void DailyRewardNew::showPanel() {
  claimOpen_ = true;
  if (DailyRewardPanel) DailyRewardPanel->setActive(true);
}

void DailyRewardNew::storeNow(const gm::LocalDateTime& now) {
  gm::PreferenceStore::setString(LastDateTimeStr, now.toText());
}

}  // namespace Kelvo
