#include "scenes/ads/HuntMenuAdverts.h"

#include "ads/LevelSelectionAd.h"
#include "ads/LoadingIconAd.h"
#include "platform/core/SceneObject.h"
#include "scenes/ads/ConsentUi.h"
#include "scenes/ads/PromotionUi.h"
#include "scenes/hunt/MenuSceneParts.h"

namespace {

// A hooked panel starts hidden, so only a real showing asks for its advert;
// the menu shows its panels itself.
template <class Hook>
void hook(const gm::Ref<gm::SceneObject>& panel, gm::SceneObject& promotion) {
  if (!panel) return;
  panel->setActive(false);
  panel->addComponent<Hook>([&](Hook& h) { h.cp = promotion; });
}

}  // namespace

void addHuntMenuAdverts(MenuSceneParts& parts) {
  gm::SceneObject& promotion = PromotionUi::addTo(*parts.scene);
  ConsentUi::addTo(*parts.scene, false);
  hook<LevelSelectionAd>(parts.menu->LevelSelectionPanel, promotion);
  hook<LoadingIconAd>(parts.menu->LoadingPanel, promotion);
}
