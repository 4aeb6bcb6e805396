#pragma once
#include "platform/services/LocalDateTime.h"

namespace Kelvo {

// Whole calendar days, so that dates compare and subtract across month and
// year ends and leap days.
struct CalendarDay {
  // Days since 1 January 1970 of the date's calendar day (time of day ignored).
  static int number(const gm::LocalDateTime& date);
  static int daysBetween(const gm::LocalDateTime& from, const gm::LocalDateTime& to) {
    return number(to) - number(from);
  }
};

}  // namespace Kelvo
