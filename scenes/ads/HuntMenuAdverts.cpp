#include "scenes/ads/HuntMenuAdverts.h"

#include "ads/LevelSelectionAd.h"
#include "ads/LoadingIconAd.h"
#include "platform/core/SceneObject.h"
#include "scenes/ads/ConsentUi.h"
#include "scenes/ads/PromotionUi.h"
#include "scenes/hunt/MenuSceneParts.h"

void addHuntMenuAdverts(MenuSceneParts& parts) {
  gm::SceneObject& promotion = PromotionUi::addTo(*parts.scene);
  ConsentUi::addTo(*parts.scene, false);
  if (parts.menu->LevelSelectionPanel) {
    parts.menu->LevelSelectionPanel->addComponent<LevelSelectionAd>([&](LevelSelectionAd& hook) { hook.cp = promotion; });
  }
  if (parts.menu->LoadingPanel) {
    parts.menu->LoadingPanel->addComponent<LoadingIconAd>([&](LoadingIconAd& hook) { hook.cp = promotion; });
  }
}
