#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/services/LocalDateTime.h"

namespace Kelvo {

// About once a week raises redownload, which the cross-promotion download
// listens to. Weeks are counted in calendar days between real dates.
class UpdateManager : public gm::Behaviour {
 public:
  static constexpr const char* kCounterKey = "DailyCounter";
  static constexpr const char* kStampKey = "weeklyUpdate";          // day of the month of the last refresh
  static constexpr const char* kStampDateKey = "weeklyUpdateDate";  // its whole date, as date-time text
  static constexpr int kDaysBetweenRefreshes = 7;

  gm::Event<> redownload;
  int date = 1;   // day of the month, 1..31
  int month = 1;  // 1..12

  void CheckForDayUpdate();

 private:
  void refresh(const gm::LocalDateTime& today);
  static void stamp(const gm::LocalDateTime& today);
};

}  // namespace Kelvo
