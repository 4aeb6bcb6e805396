/*
 * Attaches advert hooks, the promotion button and the consent interface to the rampage screens.
 * The hooks are components on a panel or on its child, so they follow that panel as it shows and
 * hides. Result panels and the loading panel share one promotion button.
 */
#include "scenes/ads/RampageAdverts.h"

#include "ads/HandleNativeAd.h"
#include "ads/LevelSelectionAd.h"
#include "ads/LoadingIconAd.h"
#include "ads/QuitPanelAd.h"
#include "ads/UserConsentManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/ads/ConsentUi.h"
#include "scenes/ads/PromotionUi.h"

void addRampageMainMenuAdverts(gm::Scene& scene, gm::SceneObject& exitDialog) {
  PromotionUi::addTo(scene);
  ConsentUi::addTo(scene, false, ConsentUi::PrivacyPlace::BesideBanner);  // the menu's buttons fill the left side
  exitDialog.addComponent<QuitPanelAd>();
}

gm::SceneObject& addRampagePrivacyButton(gm::Scene& scene) {
  // addTo has built the button by the time it returns, so the reference is valid; the button
  // itself starts inactive.
  return *ConsentUi::addTo(scene, false, ConsentUi::PrivacyPlace::TopLeft).PrivacyButton;
}

void addRampageLevelSelectionAdverts(gm::SceneObject& selectionRoot) { selectionRoot.addComponent<LevelSelectionAd>(); }

void addRampageResultAdverts(gm::Scene& scene, std::initializer_list<gm::SceneObject*> panels,
                             gm::SceneObject& loading) {
  gm::SceneObject& promotion = PromotionUi::addTo(scene);
  for (gm::SceneObject* panel : panels) {
    if (panel == nullptr) continue;
    // The hook sits on the panel itself here, so the panel's own name is the one it reacts to.
    panel->addComponent<HandleNativeAd>([&](HandleNativeAd& hook) { hook.cpAd = {promotion}; });
  }
  loading.addComponent<LoadingIconAd>([&](LoadingIconAd& hook) { hook.cp = promotion; });
}

void addRampagePauseAdverts(gm::SceneObject& pauseDialog) {
  // The hook reacts to its object's name: a child named "Pause" shows and hides with the dialog.
  gm::SceneObject::create("Pause", &pauseDialog.transform()).addComponent<HandleNativeAd>();
  // Built while its scene is the active one.
  UserConsentManager& consent =
      ConsentUi::addTo(gm::Engine::current().scenes().activeScene(), false, ConsentUi::PrivacyPlace::BelowHudRow);
  // Needs the button addTo has just built: its holder is switched off, and a hook under the dialog
  // brings it back.
  ConsentUi::showPrivacyOnlyWith(consent, pauseDialog);
}
