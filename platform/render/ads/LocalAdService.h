#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/services/AdService.h"
#include "platform/services/InterstitialCap.h"

namespace gm {

class AdStandIn;

// Adverts as the game's own placeholders: every request is recorded, and a
// rewarded video is a short countdown (real seconds) that then reports
// completion, or a skip when a test says so or the player closes it. With
// stand-ins switched on (a window), each advert also shows as a labelled
// placeholder over the game. Interstitials are capped as a network caps them
// (InterstitialCap): a refused request shows nothing and the game goes on.
// No network is contacted.
class LocalAdService : public AdService, public std::enable_shared_from_this<LocalAdService> {
 public:
  enum class CallKind {
    Start,
    RegisterTestDevice,
    ShowBanner,
    HideBanner,
    ShowInterstitial,
    LoadRewardedVideo,
    ShowRewardedVideo
  };
  struct Call {
    CallKind kind;
    int placement = -1;  // -1 where the call has none
    std::string text;    // the test-device identifier; "true"/"false" for start
    friend bool operator==(const Call&, const Call&) = default;
  };

  void start(bool userConsent) override;
  void registerTestDevice(const std::string& deviceId) override;
  void showBanner(int placement) override;
  void hideBanner() override;
  void showInterstitial(int placement) override;
  void loadRewardedVideo(int placement) override;
  bool isRewardedVideoAvailable(int placement) const override;
  void showRewardedVideo(int placement) override;

  // Every request, shown or capped.
  const std::vector<Call>& calls() const { return calls_; }
  // The placements of the interstitials the cap let show, in order.
  const std::vector<int>& shownInterstitials() const { return shown_; }
  void setInterstitialCap(InterstitialCap cap) { cap_ = cap; }
  const InterstitialCap& interstitialCap() const { return cap_; }
  void clearCalls() { calls_.clear(); }
  int bannerPlacement() const { return banner_; }  // -1: no banner shown
  bool started() const { return started_; }
  bool consent() const { return consent_; }

  enum class VideoOutcome { Completed, Skipped };

  void setRewardedVideoAvailable(bool available) { videoAvailable_ = available; }
  // How a video that runs to the end of its countdown reports.
  void setRewardedVideoOutcome(VideoOutcome outcome) { outcome_ = outcome; }
  // Shows banners, interstitials and videos as placeholders in the window.
  void setShowStandIns(bool show) { showStandIns_ = show; }
  bool showsStandIns() const { return showStandIns_; }
  // The overlay, once a stand-in has been shown in the running engine; null otherwise.
  AdStandIn* standIn() const { return standIn_.get(); }
  float rewardedVideoSecondsLeft() const;
  // Seconds of real time a shown video lasts; below 0 it never ends by itself.
  void setRewardedVideoSeconds(float seconds) { videoSeconds_ = seconds; }
  bool rewardedVideoPlaying() const { return playing_; }
  int videoToken() const { return playToken_; }  // changes with every video shown
  // Ends the playing video as if watched to its end.
  void completeRewardedVideo();
  // Ends the playing video as if closed before its end: no reward.
  void skipRewardedVideo();
  // The countdown's end: completes or skips by the outcome set.
  void finishRewardedVideo();

 private:
  void record(CallKind kind, int placement, std::string text = {});
  // Empty when an interstitial may show now; otherwise why not.
  std::string capRefusal();
  AdStandIn* standInToShow();
  void endVideo();

  std::vector<Call> calls_;
  int banner_ = -1;
  bool started_ = false;
  bool consent_ = false;
  bool videoAvailable_ = true;
  float videoSeconds_ = 3.0f;
  bool playing_ = false;
  int playToken_ = 0;  // tells a countdown of an earlier video from the current one
  VideoOutcome outcome_ = VideoOutcome::Completed;
  bool showStandIns_ = false;
  double videoEndsAt_ = 0.0;  // real seconds since start
  Ref<AdStandIn> standIn_;
  InterstitialCap cap_;
  std::vector<int> shown_;
  double lastShownAt_ = -1.0;  // real seconds since start; below 0 before the first
  int shownScene_ = -1;        // the scene load the last one showed in
  int shownInScene_ = 0;
};

}  // namespace gm
