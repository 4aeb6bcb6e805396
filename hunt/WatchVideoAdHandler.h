#pragma once
#include <functional>
#include <string>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiText.h"

namespace Kelvo {

// The rewarded-video offer panel: a title, a reward text, Watch and Cancel.
// One offer is open at a time: a second one asked for while the first is
// open is refused (its actions never run), so the open offer's actions stay
// its own and its cancel action runs at most once.
class WatchVideoAdHandler : public gm::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr int kPlacement = 5;
  static constexpr const char* kNotAvailable = "Video Ad not available";

  gm::Ref<gm::UiText> TitleText;
  gm::Ref<gm::UiText> RewardforText;
  gm::Ref<gm::UiButton> WatchVideo;
  gm::Ref<gm::UiButton> Cancel;

  Action OnSuccess;       // run once when the video of this offer is watched to its end
  std::string Rewardfor;  // the reward text of the current offer

  void onEnable() override;
  void onDisable() override;

  // OnCancel may be empty. Without a video to show, OnCancel runs at once and
  // the panel stays hidden. False when another offer is open.
  bool CallWatchVideoAd(const std::string& title, const std::string& rewardforMessage, Action OnComplete,
                        Action OnCancel);
  void WatchVideoAd();
  void Reward();
  // Shown, waiting for Watch or Cancel.
  bool offerOpen() const;
  auto references() { return std::tie(TitleText, RewardforText, WatchVideo, Cancel); }

 private:
  static bool videoAvailable();
  void cancelPressed();
  void bindButtons();
  void unbindButtons();
  void setRewardText(const std::string& text);

  Action onCancel_;
  bool subscribed_ = false;
};

}  // namespace Kelvo
