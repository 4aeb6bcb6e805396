#pragma once

// Advert placement indices used by both games.
namespace AdPlacements {

constexpr int kMenuBanner = 0;
constexpr int kPanelBanner = 6;
constexpr int kLevelSelectionInterstitial = 1;
constexpr int kPauseInterstitial = 2;
constexpr int kLevelCompleteInterstitial = 3;
constexpr int kRunEndedInterstitial = 4;
constexpr int kRewardedVideo = 5;
constexpr int kQuitInterstitial = 6;

}  // namespace AdPlacements
