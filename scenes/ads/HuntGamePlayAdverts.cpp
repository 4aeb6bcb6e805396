#include "scenes/ads/HuntGamePlayAdverts.h"

#include <utility>

#include "ads/HandleNativeAd.h"
#include "ads/UserConsentManager.h"
#include "hunt/GameController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/ads/ConsentUi.h"
#include "scenes/ads/PromotionUi.h"

void addHuntGamePlayAdverts(gm::Scene& scene, Kelvo::GameController& game) {
  gm::SceneObject& promotion = PromotionUi::addTo(scene);
  if (game.PausePanel) {
    UserConsentManager& consent = ConsentUi::addTo(scene, false, ConsentUi::PrivacyPlace::BelowHudRow);
    ConsentUi::showPrivacyOnlyWith(consent, *game.PausePanel);  // play itself stays clear
  }
  promotion.setActive(false);  // only with a panel: play itself stays clear
  // The hook reacts to its object's name: a child of that name shows and hides with each panel.
  const std::pair<const gm::Ref<gm::SceneObject>*, const char*> panels[] = {{&game.PausePanel, "Pause"},
                                                                            {&game.levelCompletePanel, "LevelComplete"},
                                                                            {&game.levelFailedPanel, "LevelFailed"}};
  for (const auto& [panel, name] : panels) {
    if (!*panel) continue;
    gm::SceneObject& hook = scene.createObject(name, &(*panel)->transform());
    hook.addComponent<HandleNativeAd>([&](HandleNativeAd& h) { h.cpAd = {promotion}; });
  }
}
