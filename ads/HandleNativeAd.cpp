/*
 * Ties adverts to a panel's opening and closing. Enabling moves the banner, shows the promotion
 * buttons and looks up the object's own name for an interstitial; disabling puts the menu banner
 * back and hides the buttons.
 */
#include "ads/HandleNativeAd.h"

#include <array>
#include <utility>

#include "ads/AdPlacements.h"
#include "platform/services/AdService.h"

namespace {

// Keys must equal the scene objects' names to the letter, so renaming a panel silently drops its
// interstitial. Three of the names share the run-ended placement.
constexpr std::array<std::pair<std::string_view, int>, 6> kPanelInterstitials{{
    {"Pause", AdPlacements::kPauseInterstitial},
    {"time's up", AdPlacements::kRunEndedInterstitial},
    {"LevelComplete", AdPlacements::kLevelCompleteInterstitial},
    {"LevelFailed", AdPlacements::kRunEndedInterstitial},
    {"crashed", AdPlacements::kRunEndedInterstitial},
    {"RateUs", AdPlacements::kLevelSelectionInterstitial},
}};

// Hides the current banner before asking for the other placement; without an advert service it
// does nothing.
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

void HandleNativeAd::onEnable() {
  switchBanner(AdPlacements::kPanelBanner);
  showPromotions(true);
  const std::optional<int> placement = interstitialFor(sceneObject().name());
  gm::AdService* ads = gm::AdService::instance();
  if (placement && ads != nullptr) ads->showInterstitial(*placement);
}

void HandleNativeAd::onDisable() {
  switchBanner(AdPlacements::kMenuBanner);
  showPromotions(false);
}

void HandleNativeAd::showPromotions(bool show) {
  for (const auto& button : cpAd) {
    // Empty entries in the list are allowed and skipped.
    if (button) button->setActive(show);
  }
}
