#pragma once
#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace gm {

// Banners, interstitials and rewarded videos, addressed by placement index.
// Frame thread only. When switched off there is no instance and the game asks for nothing.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual void start(bool userConsent) = 0;
  virtual void registerTestDevice(const std::string& deviceId) = 0;
  virtual void showBanner(int placement) = 0;
  virtual void hideBanner() = 0;
  virtual void showInterstitial(int placement) = 0;
  virtual void loadRewardedVideo(int placement) = 0;
  virtual bool isRewardedVideoAvailable(int placement) const = 0;
  virtual void showRewardedVideo(int placement) = 0;

  // Raised once each time a rewarded video has been watched to its end.
  Event<> rewardedVideoCompleted;
  // Raised once each time a rewarded video is closed before its end (no reward).
  Event<> rewardedVideoSkipped;

  // The service in use, or null when adverts are switched off.
  static AdService* instance();
  static bool exists() { return instance() != nullptr; }
  static void install(std::shared_ptr<AdService> service);
  static void switchOff() { install(nullptr); }
};

}  // namespace gm
