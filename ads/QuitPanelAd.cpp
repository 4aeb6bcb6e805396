/*
 * Asks for the quit interstitial at each enable, if there is an advert service.
 */
#include "ads/QuitPanelAd.h"

#include "ads/AdPlacements.h"
#include "platform/services/AdService.h"

void QuitPanelAd::onEnable() {
  if (auto* ads = gm::AdService::instance()) ads->showInterstitial(AdPlacements::kQuitInterstitial);
}
