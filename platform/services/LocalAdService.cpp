/*
 * Records the advert calls the game makes and imitates a rewarded video with a playing flag and an
 * optional timer. A show request sets the flag and may start a countdown, which ends in
 * completeRewardedVideo; without a countdown the video plays until that method is called from
 * elsewhere.
 */
#include "platform/services/LocalAdService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

namespace gm {
namespace {

// Holds the service weakly, so a pending countdown neither keeps it alive nor touches it once it
// is gone.
ResumableTask countdown(std::weak_ptr<LocalAdService> service, float seconds, int token) {
  co_await waitRealSeconds(seconds);
  const auto alive = service.lock();
  // The token ties a countdown to its own video: if video 1 was completed early and video 2 is
  // playing, the countdown of video 1 finds token 2 and does nothing.
  if (alive && alive->rewardedVideoPlaying() && alive->videoToken() == token) alive->completeRewardedVideo();
}

}  // namespace

void LocalAdService::start(bool userConsent) {
  started_ = true;
  consent_ = userConsent;
  record(CallKind::Start, -1, userConsent ? "true" : "false");
}

void LocalAdService::registerTestDevice(const std::string& deviceId) {
  record(CallKind::RegisterTestDevice, -1, deviceId);
}

void LocalAdService::showBanner(int placement) {
  banner_ = placement;
  record(CallKind::ShowBanner, placement);
}

void LocalAdService::hideBanner() {
  banner_ = -1;
  record(CallKind::HideBanner, -1);
}

void LocalAdService::showInterstitial(int placement) { record(CallKind::ShowInterstitial, placement); }

void LocalAdService::loadRewardedVideo(int placement) { record(CallKind::LoadRewardedVideo, placement); }

bool LocalAdService::isRewardedVideoAvailable(int placement) const {
  (void)placement;
  return videoAvailable_ && !playing_;
}

void LocalAdService::showRewardedVideo(int placement) {
  record(CallKind::ShowRewardedVideo, placement);
  if (!isRewardedVideoAvailable(placement)) {
    Log::debug("Rewarded video not available");
    return;
  }
  playing_ = true;
  const int token = ++playToken_;
  // A negative length means no timer; zero still goes through the task runner.
  if (videoSeconds_ < 0.0f || !Engine::hasCurrent()) return;
  // Owned by nobody: the video plays on whatever scene loads meanwhile.
  Engine::current().tasks().start(countdown(weak_from_this(), videoSeconds_, token), nullptr);
}

void LocalAdService::completeRewardedVideo() {
  if (!playing_) return;
  // Cleared before the listeners run, so one of them may show the next video, and a second
  // completion is ignored.
  playing_ = false;
  rewardedVideoCompleted.invoke();
}

void LocalAdService::record(CallKind kind, int placement, std::string text) {
  calls_.push_back(Call{kind, placement, std::move(text)});
}

}  // namespace gm
