#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/LocalDateTime.h"

namespace Kelvo {

// The daily reward: once a calendar day has passed since the last claim, the
// panel offers one more unlocked hunt level.
class DailyRewardNew : public gm::Behaviour {
 public:
  static constexpr const char* LastDateTimeStr = "LastDateTime";

  gm::Ref<gm::SceneObject> DailyRewardPanel;  // hidden in the scene; its buttons hide it
  gm::LocalDateTime DateTimeLast, DateTimeNow;

  void onFirstFrame() override;

  // One claim per showing of the panel, however often it is tapped.
  void DailyRewardClaim();
  auto references() { return std::tie(DailyRewardPanel); }

 private:
  void showPanel();
  static void storeNow(const gm::LocalDateTime& now);

  bool claimOpen_ = false;
};

}  // namespace Kelvo
