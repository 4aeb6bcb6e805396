#include "hunt_menus/UpdateManager.h"

#include <optional>

#include "hunt_menus/CalendarDay.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"

namespace Kelvo {

using gm::PreferenceStore;

void UpdateManager::CheckForDayUpdate() {
  const gm::LocalDateTime today = gm::Clock::now();
  date = today.day;
  month = today.month;
  if (!PreferenceStore::hasKey(kCounterKey)) {
    PreferenceStore::setInt(kCounterKey, 0);
    stamp(today);
    return;
  }
  const std::optional<gm::LocalDateTime> last = gm::LocalDateTime::parse(PreferenceStore::getString(kStampDateKey));
  // A stamp written before whole dates were kept cannot be trusted: refresh now.
  const int days = last ? CalendarDay::daysBetween(*last, today) : kDaysBetweenRefreshes;
  if (days >= kDaysBetweenRefreshes) {
    refresh(today);
  } else if (days < 0) {
    // A stamp in the future would hold the refresh back until then.
    gm::Log::debug("Weekly update: the clock reads " + today.toText() + ", before the last refresh; stamp reset");
    stamp(today);
  }
}

void UpdateManager::refresh(const gm::LocalDateTime& today) {
  redownload.invoke();
  PreferenceStore::setInt(kCounterKey, (PreferenceStore::getInt(kCounterKey) + 1) % 7);
  PreferenceStore::save();
  stamp(today);
}

void UpdateManager::stamp(const gm::LocalDateTime& today) {
  PreferenceStore::setInt(kStampKey, today.day);
  PreferenceStore::setString(kStampDateKey, today.toText());
}

}  // namespace Kelvo
