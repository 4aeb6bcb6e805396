/*
 * Turns advert requests into recorded calls and simulated state. An interstitial must pass the cap
 * before it counts as shown. A rewarded video is a playing flag plus a token, ended by a countdown
 * task or by a direct complete or skip; both endings clear the flag first and then invoke their
 * event. Drawing is left to the overlay, which is created on demand when something is to be shown
 * and merely looked up when something is to be hidden.
 */
#include "platform/render/ads/LocalAdService.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/ads/AdStandIn.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

namespace gm {
namespace {

// Without an engine the clock stands at 0, so a quiet start above 0 then refuses interstitials.
double now() { return Engine::hasCurrent() ? Time::realtimeSinceStartup() : 0.0; }

// Which scene load is showing: the cap counts per scene change.
int sceneLoad() { return Engine::hasCurrent() ? Engine::current().scenes().loadCount() : 0; }

// Holds the service weakly, so a pending wait doesn't keep it alive; the arguments are taken by
// value because they must outlast the suspension.
ResumableTask countdown(std::weak_ptr<LocalAdService> service, float seconds, int token) {
  co_await waitRealSeconds(seconds);
  const auto alive = service.lock();
  // If video 1 is skipped and video 2 started before the first wait ends, token 1 no longer
  // matches playToken_ 2 and the newer video plays on.
  if (alive && alive->rewardedVideoPlaying() && alive->videoToken() == token) alive->finishRewardedVideo();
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
  if (AdStandIn* shown = standInToShow()) shown->showBanner(placement);
}

void LocalAdService::hideBanner() {
  banner_ = -1;
  record(CallKind::HideBanner, -1);
  if (AdStandIn* shown = standIn()) shown->hideBanner();
}

void LocalAdService::showInterstitial(int placement) {
  record(CallKind::ShowInterstitial, placement);
  // Asked after recording, so a refused request is in calls() but not in shownInterstitials().
  const std::string refusal = capRefusal();
  if (!refusal.empty()) {
    // As a network with no advert ready: nothing shows, nothing waits.
    Log::debug("Interstitial " + std::to_string(placement) + " not shown: " + refusal);
    return;
  }
  lastShownAt_ = now();
  shownScene_ = sceneLoad();
  ++shownInScene_;
  shown_.push_back(placement);
  if (AdStandIn* shown = standInToShow()) shown->showInterstitial(placement);
}

std::string LocalAdService::capRefusal() {
  const double at = now();
  if (at < cap_.quietStartSeconds) return "too early in the run";
  // The starting value of -1 exempts the first interstitial. With a gap of 60, one shown at 100
  // blocks others until 160.
  if (lastShownAt_ >= 0.0 && at - lastShownAt_ < cap_.gapSeconds) return "too soon after the last one";
  // The count is reset lazily here rather than when a scene loads; showInterstitial relies on this
  // having run before it increments.
  if (sceneLoad() != shownScene_) shownInScene_ = 0;
  if (shownInScene_ >= cap_.perScene) return "one was already shown since the scene changed";
  return "";
}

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
  // With a negative length or no engine there is neither countdown nor placeholder: the video
  // stays playing until it is completed, skipped or finished by a call.
  if (videoSeconds_ < 0.0f || !Engine::hasCurrent()) return;
  videoEndsAt_ = Time::realtimeSinceStartup() + videoSeconds_;
  if (AdStandIn* shown = standInToShow()) shown->showVideo(placement);
  // Owned by nobody: the video plays on whatever scene loads meanwhile.
  Engine::current().tasks().start(countdown(weak_from_this(), videoSeconds_, token), nullptr);
}

float LocalAdService::rewardedVideoSecondsLeft() const {
  if (!playing_ || videoSeconds_ < 0.0f || !Engine::hasCurrent()) return 0.0f;
  return std::max(0.0f, static_cast<float>(videoEndsAt_ - Time::realtimeSinceStartup()));
}

void LocalAdService::completeRewardedVideo() {
  if (!playing_) return;
  // Cleared before the event, so a handler can start the next video at once.
  endVideo();
  rewardedVideoCompleted.invoke();
}

void LocalAdService::skipRewardedVideo() {
  if (!playing_) return;
  endVideo();
  Log::debug("Rewarded video closed before its end: no reward");
  rewardedVideoSkipped.invoke();
}

void LocalAdService::finishRewardedVideo() {
  if (outcome_ == VideoOutcome::Completed) {
    completeRewardedVideo();
  } else {
    skipRewardedVideo();
  }
}

void LocalAdService::endVideo() {
  playing_ = false;
  // Uses standIn(), so ending a video doesn't build an overlay just to hide it.
  if (AdStandIn* shown = standIn()) shown->hideVideo();
}

AdStandIn* LocalAdService::standInToShow() {
  if (!showStandIns_ || !Engine::hasCurrent()) return nullptr;
  if (!standIn_) standIn_ = &AdStandIn::create(*this);
  return standIn_.get();
}

void LocalAdService::record(CallKind kind, int placement, std::string text) {
  calls_.push_back(Call{kind, placement, std::move(text)});
}

}  // namespace gm
