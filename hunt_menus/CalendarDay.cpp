/*
 * Builds a chrono year_month_day and counts it through sys_days, so 28 February to 1 March 2024
 * comes out as 2 days.
 */
#include "hunt_menus/CalendarDay.h"

#include <chrono>

namespace Kelvo {

int CalendarDay::number(const gm::LocalDateTime& date) {
  using namespace std::chrono;
  const year_month_day day{year{date.year}, month{static_cast<unsigned>(date.month)},
                           std::chrono::day{static_cast<unsigned>(date.day)}};
  return static_cast<int>(sys_days{day}.time_since_epoch().count());
}

}  // namespace Kelvo
