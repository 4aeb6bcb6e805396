/*
 * Builds five of the menu scene's panels: main, settings, quit, loading and daily reward. Each
 * builder hangs its panel under the shared canvas, binds the buttons to operations of the menu or
 * daily reward component, and stores the panel in that component's field so the component can
 * reach it. The builders don't depend on one another, but the canvas and the component each one
 * uses must be set in the parts beforehand. Only the daily reward panel is switched off here; the
 * others are left active for their owner to deal with.
 */
#include "assets/TitleLogo.h"
#include "platform/render/Texture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "scenes/hunt/HuntUi.h"
#include "scenes/hunt/MenuSceneParts.h"
#include "scenes/hunt/SceneCall.h"
#include "platform/render/ui/RectTransform.h"
#include "scenes/settings/SettingsPanel.h"
#include "scenes/settings/SettingsRows.h"
#include "scenes/settings/SettingsScreen.h"

namespace {

using Kelvo::MenuManager;

// The alpha is above zero, so a panel in this shade also stops taps from reaching what lies under
// it.
const gm::Color kShade(0.05f, 0.08f, 0.06f, 0.55f);
const gm::Color kGreen(0.28f, 0.62f, 0.3f);
const gm::Color kBlue(0.25f, 0.45f, 0.75f);
const gm::Color kOrange(0.88f, 0.55f, 0.2f);
const gm::Color kGrey(0.42f, 0.45f, 0.5f);
const gm::Color kRed(0.78f, 0.3f, 0.26f);
const glm::vec2 kWide(220.0f, 52.0f);

// The title's object is named after the panel, so \"QuitPanel\" gets a \"QuitPanelTitle\".
gm::SceneObject& titledPanel(MenuSceneParts& parts, const std::string& name, const std::string& title) {
  gm::SceneObject& panel = HuntUi::panel(name, *parts.canvas, kShade);
  HuntUi::label(name + "Title", panel.transform(), {0.0f, 172.0f}, {600.0f, 60.0f}, 44, title);
  return panel;
}

}  // namespace

void buildMainPanel(MenuSceneParts& parts) {
  MenuManager* menu = parts.menu;
  gm::SceneObject& panel = HuntUi::panel("MenuPanel", *parts.canvas, kShade);
  // The game's name as a logo, its letters' own shape kept.
  const auto logo = TitleLogo::sprite("WILD HUNT");
  // The width is fixed and the height follows from the picture's own proportions: a texture of
  // 1000 x 200 pixels would be shown at 440 x 88 units. Another title text thus changes the
  // height, which has to fit above the Play button.
  const float logoWidth = 440.0f;
  const float logoHeight =
      logoWidth * static_cast<float>(logo->texture()->height()) / static_cast<float>(logo->texture()->width());
  HuntUi::image("MenuPanelTitle", panel.transform(), {0.0f, 172.0f}, {logoWidth, logoHeight}, gm::Color::white(), logo);
  gm::Transform& at = panel.transform();
  HuntUi::button("PlayButton", at, {0.0f, 80.0f}, {260.0f, 70.0f}, "Play", kGreen,
                 sceneCall(menu, &MenuManager::OnclickPlay));
  HuntUi::button("StoreButton", at, {-120.0f, -5.0f}, kWide, "Store", kOrange,
                 sceneCall(menu, &MenuManager::OnclickStore));
  HuntUi::button("SettingButton", at, {120.0f, -5.0f}, kWide, "Settings", kBlue,
                 sceneCall(menu, &MenuManager::OnClickSetting));
  HuntUi::button("MoreGamesButton", at, {-120.0f, -75.0f}, kWide, "More games", kGrey,
                 sceneCall(menu, &MenuManager::OnClickMoreGames));
  // This button runs OnClickShare, whatever that name suggests; renaming or changing the operation
  // affects the privacy button.
  HuntUi::button("PrivacyButton", at, {120.0f, -75.0f}, kWide, "Privacy policy", kGrey,
                 sceneCall(menu, &MenuManager::OnClickShare));
  HuntUi::button("QuitButton", at, {0.0f, -150.0f}, {180.0f, 48.0f}, "Quit", kRed,
                 sceneCall(menu, &MenuManager::ShowQuit));
  menu->MenuPanel = panel;
}

// The settings screen both games share, with the menu's own music and sound
// switches: the menu shows their pictures and keeps their keys.
void buildSettingPanel(MenuSceneParts& parts) {
  MenuManager* menu = parts.menu;
  // The order matters to whoever picks a picture by index: music on, music off, sound on, sound
  // off. Both pairs share their colours, but each badge has a name of its own.
  menu->MusicSoundOnOff = {HuntUi::badge("MusicOn", kGreen, gm::Color(0.9f, 1.0f, 0.9f)),
                           HuntUi::badge("MusicOff", kGrey, gm::Color(0.25f, 0.25f, 0.28f)),
                           HuntUi::badge("SoundOn", kGreen, gm::Color(0.9f, 1.0f, 0.9f)),
                           HuntUi::badge("SoundOff", kGrey, gm::Color(0.25f, 0.25f, 0.28f))};
  // The options have to be complete before the build call below, which reads them to make the
  // screen.
  SettingsPanel::Options options;
  options.game = SettingsPanel::Game::Hunt;
  options.name = "SettingPanel";
  options.menuAnswersBack = true;
  options.musicName = "Musicbtn";
  options.soundName = "Soundbtn";
  options.backName = "SettingBack";
  options.music = sceneCall(menu, &MenuManager::OnClickMusic);
  options.sound = sceneCall(menu, &MenuManager::OnClickSound);
  // The menu is captured as a plain pointer here, unlike in the sceneCall actions, so this
  // function may run only while the menu lives.
  options.dressSwitches = [menu](gm::UiButton& music, gm::UiButton& sound) {
    for (gm::UiButton* button : {&music, &sound}) {
      // A single number fills both width and height, which makes the switch square, so the disc
      // isn't stretched.
      button->getComponent<gm::RectTransform>()->sizeDelta = glm::vec2(SettingsRows::kRowHeight);  // a round badge
      // The badges carry their own green or grey, and a white tint leaves those colours as they
      // are.
      button->getComponent<gm::UiImage>()->color = gm::Color::white();
    }
    // The menu gets the images rather than the buttons, since it changes the pictures.
    menu->Musicbtn = music.getComponent<gm::UiImage>();
    menu->Soundbtn = sound.getComponent<gm::UiImage>();
  };
  SettingsScreen& screen = SettingsPanel::build(*parts.canvas, options);
  // Set after the build, because the screen it belongs to is what the build returns.
  screen.onBack = sceneCall(menu, &MenuManager::ShowMenu);
  menu->SettingPanel = screen.sceneObject();
}

// Both answers go to the menu; nothing here hides the panel or ends the game by itself.
void buildQuitPanel(MenuSceneParts& parts) {
  MenuManager* menu = parts.menu;
  gm::SceneObject& panel = titledPanel(parts, "QuitPanel", "QUIT THE GAME?");
  gm::Transform& at = panel.transform();
  HuntUi::button("YesButton", at, {-110.0f, 0.0f}, {180.0f, 60.0f}, "Yes", kRed,
                 sceneCall(menu, &MenuManager::OnClickYES));
  HuntUi::button("NoButton", at, {110.0f, 0.0f}, {180.0f, 60.0f}, "No", kGreen,
                 sceneCall(menu, &MenuManager::OnClickNO));
  menu->QuitPanel = panel;
}

// Fully opaque, unlike the shaded panels, so nothing of the menu shows through while it is up. It
// has no button, so the player can't dismiss it.
void buildLoadingPanel(MenuSceneParts& parts) {
  gm::SceneObject& panel = HuntUi::panel("LoadingPanel", *parts.canvas, gm::Color(0.05f, 0.07f, 0.06f, 1.0f));
  HuntUi::label("LoadingText", panel.transform(), {0.0f, 0.0f}, {500.0f, 60.0f}, 40, "Loading...");
  parts.menu->LoadingPanel = panel;
}

void buildDailyRewardPanel(MenuSceneParts& parts) {
  Kelvo::DailyRewardNew* daily = parts.daily;
  gm::SceneObject& panel = HuntUi::panel("DailyRewardPanel", *parts.canvas, gm::Color(0.0f, 0.0f, 0.0f, 0.6f));
  gm::Transform& at = panel.transform();
  HuntUi::image("DailyRewardBox", at, {0.0f, 0.0f}, {440.0f, 260.0f}, gm::Color(0.3f, 0.22f, 0.1f),
                HuntUi::roundedSprite({440.0f, 260.0f}));
  HuntUi::label("DailyRewardTitle", at, {0.0f, 80.0f}, {400.0f, 44.0f}, 32, "DAILY REWARD");
  HuntUi::label("DailyRewardText", at, {0.0f, 25.0f}, {400.0f, 36.0f}, 18,
                "Come back every day: one more level unlocked!");
  // Both listeners share this Ref instead of the local reference, so they can tell whether the
  // panel still exists when they run.
  gm::Ref<gm::SceneObject> shown(panel);
  // Claims first and hides afterwards, checking the panel again in between because the claim may
  // run any code. The panel closes whatever the claim did, as the claim returns no result.
  HuntUi::button("ClaimButton", at, {-95.0f, -70.0f}, {160.0f, 54.0f}, "Claim", kGreen,
                 [claim = sceneCall(daily, &Kelvo::DailyRewardNew::DailyRewardClaim), shown] {
                   claim();
                   if (shown) shown->setActive(false);
                 });
  // Hides the panel without calling the claim, so the daily component isn't told about this
  // choice.
  HuntUi::button("DailyRewardClose", at, {95.0f, -70.0f}, {160.0f, 54.0f}, "Later", kGrey, [shown] {
    if (shown) shown->setActive(false);
  });
  // Switched off only once it is fully built; it stays hidden until something activates it through
  // the field set next.
  panel.setActive(false);
  daily->DailyRewardPanel = panel;
}
