#include "scenes/ads/ConsentUi.h"

#include "ads/UserConsentManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ads/AdStandIn.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "scenes/ads/AdsUi.h"
#include "scenes/ads/ShownWithPanel.h"
#include "scenes/focus/FocusRest.h"

namespace {

constexpr const char* kTermsText =
    "This game is free because it shows adverts.\n"
    "May our advert partners use data about this device\n"
    "to choose adverts that suit you? If you decline,\n"
    "you still see adverts, only not personalised ones.\n"
    "The game's own analytics log notes which menu buttons\n"
    "you press, nothing else; it stays on this device and\n"
    "is never sent. Change your answer at any time with\n"
    "the Ad privacy button.";

const glm::vec2 kPanelSize{560.0f, 390.0f};
// At 1 it fills the canvas's height (a banner under it in play), and upright
// its width: a larger interface size leaves it as it is.
const glm::vec2 kQuestionFit{kPanelSize.x + 40.0f, 480.0f};
const gm::Color kPanelColour{0.12f, 0.16f, 0.22f, 0.96f};
const gm::Color kAgreeColour{0.2f, 0.62f, 0.3f};
const gm::Color kDeclineColour{0.55f, 0.24f, 0.2f};
const gm::Color kLinkColour{0.25f, 0.38f, 0.6f};

void addBackground(gm::Scene& scene, gm::Transform& canvas, UserConsentManager& manager) {
  gm::SceneObject& background =
      AdsUi::panel(scene, "Background", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {2000.0f, 1000.0f}, {0.08f, 0.2f, 0.12f});
  AdsUi::text(scene, "Title", background.transform(), {0.0f, 200.0f}, {600.0f, 40.0f}, "GRAVMOOR", 34);
  gm::SceneObject& loading =
      AdsUi::text(scene, "LoadingSign", background.transform(), {0.0f, -150.0f}, {300.0f, 30.0f}, "Loading...", 22);
  loading.setActive(false);
  manager.Background = background;
  manager.LoadingSign = loading;
}

// Between the two answers, so neither is picked for the player: keys and a
// pad start the focus here, and left or right choose.
void addChoiceRest(gm::Scene& scene, gm::Transform& panel) {
  gm::SceneObject& rest = scene.createObject("ConsentChoice", &panel);
  rest.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, {0.0f, -65.0f}, {40.0f, 40.0f});
  gm::SceneObject& hint = AdsUi::text(scene, "ConsentChoiceHint", panel, {0.0f, -22.0f}, {520.0f, 22.0f},
                                      "Left or right to choose an answer", 16);
  hint.getComponent<gm::UiText>()->color = gm::Color(1.0f, 0.85f, 0.3f);
  hint.setActive(false);
  rest.addComponent<FocusRest>([&](FocusRest& r) { r.hint = hint; });
}

void addTermsPanel(gm::Scene& scene, gm::Transform& canvas, UserConsentManager& manager) {
  // Buttons a finger's height (44 px) on a phone 390 px high.
  const glm::vec2 answer{200.0f, 56.0f};
  gm::SceneObject& panel =
      AdsUi::panel(scene, "TermsPanel", canvas, {0.5f, 0.5f}, {0.0f, -10.0f}, kPanelSize, kPanelColour);
  gm::Transform& inside = panel.transform();
  AdsUi::text(scene, "TermsTitle", inside, {0.0f, 168.0f}, {520.0f, 30.0f}, "Your privacy", 26);
  AdsUi::text(scene, "TermsText", inside, {0.0f, 72.0f}, {520.0f, 150.0f}, kTermsText, 16);
  const gm::Ref<UserConsentManager> consent = manager;
  AdsUi::button(scene, "Yes", inside, {0.5f, 0.5f}, {-125.0f, -65.0f}, answer, kAgreeColour, "Agree", [consent] {
    if (consent) consent->OnClickYes();
  });
  AdsUi::button(scene, "No", inside, {0.5f, 0.5f}, {125.0f, -65.0f}, answer, kDeclineColour, "Decline", [consent] {
    if (consent) consent->OnClickNo();
  });
  addChoiceRest(scene, inside);
  AdsUi::button(scene, "PrivacyPolicy", inside, {0.5f, 0.5f}, {0.0f, -145.0f}, {240.0f, 56.0f}, kLinkColour,
                "Privacy policy", [] { gm::Application::openURL(gm::Settings::current().privacyPolicyUrl); });
  panel.setActive(false);
  manager.TermsPanel = panel;
}

struct Spot {
  glm::vec2 anchor;  // a corner or edge of the screen
  glm::vec2 centre;  // canvas units from it
};

Spot privacySpot(ConsentUi::PrivacyPlace place, glm::vec2 size) {
  constexpr float kMargin = 6.0f;
  constexpr float kHudRow = 96.0f;  // canvas units: below the play HUD's top row (score, counters, time)
  const glm::vec2 half = size / 2.0f;
  switch (place) {
    case ConsentUi::PrivacyPlace::AboveBanner:
      return {{0.0f, 0.0f}, half + glm::vec2(kMargin, gm::AdStandIn::kBannerHeight + 2.0f * kMargin)};
    case ConsentUi::PrivacyPlace::BesideBanner:
      return {{0.5f, 0.0f}, half + glm::vec2(gm::AdStandIn::kBannerWidth / 2.0f + 2.0f * kMargin, kMargin)};
    case ConsentUi::PrivacyPlace::TopLeft:
      return {{0.0f, 1.0f}, glm::vec2(half.x + kMargin, -half.y - kMargin)};
    case ConsentUi::PrivacyPlace::BelowHudRow:
      return {{0.0f, 1.0f}, glm::vec2(half.x + kMargin, -half.y - kHudRow)};
  }
  return {{0.0f, 0.0f}, half};
}

// On a canvas scaled as the banner stand-in's, so the two stay apart at any window shape.
void addPrivacyButton(gm::Scene& scene, UserConsentManager& manager, ConsentUi::PrivacyPlace place) {
  gm::SceneObject& canvas =
      AdsUi::canvas(scene, "PrivacyCanvas", 44);  // under the settings panel and the question it opens
  canvas.getComponent<gm::Canvas>()->matchWidthOrHeight = gm::AdStandIn::kMatchWidthOrHeight;
  canvas.getComponent<gm::Canvas>()->overGui = true;  // shown with the pause, over the play screen's time bar
  // In a corner beside screens laid out to the edges at 1 (the rampage HUD,
  // the hunt menus): grown, it would lie over their buttons.
  canvas.getComponent<gm::Canvas>()->growsWithInterfaceSize = false;
  const gm::Ref<UserConsentManager> consent = manager;
  const glm::vec2 size{120.0f, 32.0f};
  // Beside the banner only where the screen is wide enough for both (not on an upright phone).
  const float halfWidth =
      static_cast<float>(gm::Screen::width()) / canvas.getComponent<gm::Canvas>()->scaleFactor() / 2.0f;
  if (place == ConsentUi::PrivacyPlace::BesideBanner &&
      gm::AdStandIn::kBannerWidth / 2.0f + 18.0f + size.x > halfWidth) {
    place = ConsentUi::PrivacyPlace::AboveBanner;
  }
  const auto [anchor, centre] = privacySpot(place, size);
  // The holder shows the button in menus; in play a panel shows it.
  gm::SceneObject& holder = scene.createObject("AdPrivacyHolder", &canvas.transform());
  holder.addComponent<gm::RectTransform>().fill();
  gm::SceneObject& button = AdsUi::button(scene, "AdPrivacyButton", holder.transform(), anchor, centre, size,
                                          kLinkColour, "Ad privacy", [consent] {
                                            if (consent && consent->TermsPanel) consent->TermsPanel->setActive(true);
                                          });
  // A finger's height takes presses, held sideways or upright (56 units: 44 pixels of a
  // phone 390 wide upright, where this canvas is smaller); it looks as before.
  button.getComponent<gm::UiImage>()->raycastPadding = (56.0f - size.y) / 2.0f;
  button.setActive(false);
  manager.PrivacyButton = button;
  // While the question it opens shows, the button has nothing to do.
  if (manager.TermsPanel) {
    gm::SceneObject& hook = scene.createObject("AdPrivacyOffWithQuestion", &manager.TermsPanel->transform());
    hook.addComponent<ShownWithPanel>([&](ShownWithPanel& s) {
      s.shown = button;
      s.hiddenInstead = true;
    });
  }
}

}  // namespace

void ConsentUi::showPrivacyOnlyWith(UserConsentManager& manager, gm::SceneObject& panel) {
  gm::Transform* holder = manager.PrivacyButton ? manager.PrivacyButton->transform().parent() : nullptr;
  if (holder == nullptr) return;
  holder->sceneObject().setActive(false);  // the hook's onEnable shows it once the panel really shows
  gm::SceneObject& hook = gm::SceneObject::create("AdPrivacyWithPanel", &panel.transform());
  hook.addComponent<ShownWithPanel>([&](ShownWithPanel& s) { s.shown = &holder->sceneObject(); });
}

UserConsentManager& ConsentUi::addTo(gm::Scene& scene, bool startScene, PrivacyPlace privacy) {
  gm::SceneObject& canvas = AdsUi::canvas(scene, "ConsentCanvas", 50);
  // An upright window scales the question to its width, so it stays whole.
  canvas.getComponent<gm::Canvas>()->narrowestAspect = (kPanelSize.x + 40.0f) / 480.0f;
  canvas.getComponent<gm::Canvas>()->overGui = true;  // a dialog over the play screen's time bar too
  canvas.getComponent<gm::Canvas>()->fitSize = kQuestionFit;
  UserConsentManager& manager =
      scene.createObject("UserConsentManager").addComponent<UserConsentManager>([](UserConsentManager& m) {
        m.admobTestDeviceID = gm::Settings::current().adTestDeviceId;
      });
  if (startScene) addBackground(scene, canvas.transform(), manager);
  addTermsPanel(scene, canvas.transform(), manager);
  addPrivacyButton(scene, manager, privacy);
  return manager;
}
