/*
 * Ties banner, promotion buttons and interstitials to a panel's opening and closing. onEnable
 * looks the object's name up in a table and keeps the placement in pending_, which is requested at
 * once or, for a results panel, after a delay. Whichever of requestPending and onDisable comes
 * first empties pending_, so one opening asks at most once.
 */
#include "ads/HandleNativeAd.h"

#include <array>
#include <utility>

#include "ads/AdPlacements.h"
#include "platform/core/Engine.h"
#include "platform/services/AdService.h"
#include "platform/tasks/ResumableTask.h"
#include "platform/tasks/Waits.h"

namespace {

constexpr std::array<std::pair<std::string_view, int>, 6> kPanelInterstitials{{
    {"Pause", AdPlacements::kPauseInterstitial},
    {"time's up", AdPlacements::kRunEndedInterstitial},
    {"LevelComplete", AdPlacements::kLevelCompleteInterstitial},
    {"LevelFailed", AdPlacements::kRunEndedInterstitial},
    {"crashed", AdPlacements::kRunEndedInterstitial},
    {"RateUs", AdPlacements::kLevelSelectionInterstitial},
}};

// Takes the placement by value and looks the service up after the wait, so it needs nothing from
// the panel that started it.
gm::ResumableTask askNextFrame(int placement) {
  co_await gm::nextFrame();
  if (gm::AdService* ads = gm::AdService::instance()) ads->showInterstitial(placement);
}

void switchBanner(int placement) {
  gm::AdService* ads = gm::AdService::instance();
  if (ads == nullptr) return;
  ads->hideBanner();
  ads->showBanner(placement);
}

}  // namespace

std::optional<int> HandleNativeAd::interstitialFor(std::string_view panelName) {
  for (const auto& [name, placement] : kPanelInterstitials) {
    if (name == panelName) return placement;
  }
  return std::nullopt;
}

bool HandleNativeAd::showsResults(std::string_view panelName) {
  const std::optional<int> placement = interstitialFor(panelName);
  // An empty optional never equals a number, so an unknown name gives false.
  return placement == AdPlacements::kLevelCompleteInterstitial || placement == AdPlacements::kRunEndedInterstitial;
}

void HandleNativeAd::onEnable() {
  switchBanner(AdPlacements::kPanelBanner);
  showPromotions(true);
  pending_ = interstitialFor(sceneObject().name());
  if (!pending_) return;
  if (!showsResults(sceneObject().name())) {
    requestPending();
    return;
  }
  // Owned by this component: hiding the panel ends it, and onDisable asks instead.
  startTask([](HandleNativeAd* self) -> gm::ResumableTask {
    // The component comes in as a parameter because a coroutine copies its parameters into its own
    // frame, while lambda captures would die with the temporary lambda at the first suspension.
    co_await gm::waitRealSeconds(kResultsSeenSeconds);
    self->requestPending();
  }(this));
}

void HandleNativeAd::onDisable() {
  // Left before its advert came: it comes on the next frame, owned by nobody,
  // since leaving may mean the scene is going.
  if (pending_ && gm::Engine::hasCurrent()) {
    gm::Engine::current().tasks().start(askNextFrame(*pending_), nullptr);
    pending_.reset();
  }
  switchBanner(AdPlacements::kMenuBanner);
  showPromotions(false);
}

void HandleNativeAd::requestPending() {
  const std::optional<int> placement = pending_;
  // Emptied before the request, so a panel hidden as a result of it finds nothing left to ask for.
  pending_.reset();
  gm::AdService* ads = gm::AdService::instance();
  if (placement && ads != nullptr) ads->showInterstitial(*placement);
}

void HandleNativeAd::showPromotions(bool show) {
  for (const auto& button : cpAd) {
    if (button) button->setActive(show);
  }
}
