/*
 * Hides `cp` before asking for the interstitial; disabling shows it again, whatever its state was
 * before.
 */
#include "ads/LevelSelectionAd.h"

#include "ads/AdPlacements.h"
#include "platform/services/AdService.h"

void LevelSelectionAd::onEnable() {
  if (cp) cp->setActive(false);
  if (auto* ads = gm::AdService::instance()) ads->showInterstitial(AdPlacements::kLevelSelectionInterstitial);
}

void LevelSelectionAd::onDisable() {
  if (cp) cp->setActive(true);
}
