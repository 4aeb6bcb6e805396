#include <memory>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Application.h"
#include "rampage_menus/AppPaused.h"
#include "rampage_menus/MainMenuScript.h"
#include "scenes/ads/RampageAdverts.h"
#include "scenes/focus/MenuFocus.h"
#include "scenes/rampage/ButtonAction.h"
#include "scenes/rampage/HudSprites.h"
#include "scenes/rampage/MenuHud.h"
#include "scenes/rampage/MenuWorld.h"
#include "scenes/rampage/RampageMenuScenes.h"
#include "scenes/rampage/RampageModels.h"
#include "scenes/rampage/RampageSounds.h"
#include "scenes/settings/SettingsPanel.h"
#include "scenes/settings/SettingsScreen.h"
#include "assets/TitleLogo.h"

using namespace rampage;

namespace {

// Upright, the menu grows by this much and stacks in one column from here down.
constexpr float kUprightGrow = 1.35f;
constexpr float kUprightColumnTop = -2.3f;
constexpr float kUprightColumnStep = 1.85f;
const glm::vec2 kUprightSettings(5.95f, 10.6f);  // the top-right corner, over the least width shown

struct MenuButtons {
  gm::Ref<gm::SceneObject> root, play, feedback, moreApps, rate, exitDialog, exitYes, exitNo;
};

// The gorilla stands right of the buttons, facing the camera.
gm::SceneObject& buildGorilla(gm::Scene& scene) {
  gm::SceneObject& gorilla = scene.createObject("Gorilla");
  gorilla.transform().setPosition(glm::vec3(2.6f, 0.0f, 3.0f));
  gorilla.transform().setEulerAngles(glm::vec3(0.0f, 200.0f, 0.0f));
  RampageModels::dressGorilla(gorilla);
  return gorilla;
}

void buildExitDialog(gm::Transform& hud, const gm::Ref<gm::Camera>& camera, MenuButtons& buttons) {
  const int order = MenuHud::kDialogOrder;
  gm::SceneObject& dialog = MenuHud::dialog("ExitDialog", hud, glm::vec2(0.0f), glm::vec2(8.0f, 4.6f), order, true);
  MenuHud::uprightDialog(dialog, glm::vec2(0.0f), 8.0f);
  gm::Transform& t = dialog.transform();
  MenuHud::text("ExitQuestion", t, glm::vec2(0.0f, 1.0f), "Quit the game?", 0.5f, order + 2);
  const glm::vec2 size(2.6f, 1.0f);
  buttons.exitYes =
      MenuHud::button("ExitYesButton", t, glm::vec2(-1.7f, -1.0f), size, "Quit", MenuHud::kDanger, camera, order + 3);
  buttons.exitNo =
      MenuHud::button("ExitNoButton", t, glm::vec2(1.7f, -1.0f), size, "Stay", MenuHud::kSecondary, camera, order + 3);
  dialog.setActive(false);
  buttons.exitDialog = dialog;
}

MenuButtons buildHud(gm::Scene& scene) {
  gm::Camera& camera = MenuHud::camera(scene, "HUDCamera", "HUDCamera", gm::Color::black(), false);
  const gm::Ref<gm::Camera> cam = camera;
  gm::Transform& hud = MenuHud::root(scene, "MainMenu").transform();
  MenuButtons buttons;
  buttons.root = hud.sceneObject();
  // As wide as the buttons' column may be on the narrowest screen the menu
  // keeps (its camera's least aspect): 7 units either side of the middle.
  gm::SceneObject& title =
      HudSprites::picture("Title", hud, glm::vec2(-4.2f, 3.55f), glm::vec2(5.4f), TitleLogo::sprite("GRAVMOOR"), 5);
  MenuHud::upright(title, {0.0f, 8.4f}, 1.1f);
  MenuHud::upright(MenuHud::text("Subtitle", hud, glm::vec2(-4.2f, 2.5f), "R A M P A G E", 0.45f, 5), {0.0f, 5.0f},
                   kUprightGrow);
  const glm::vec2 wide(5.0f, 1.3f);
  buttons.play = MenuHud::button("PlayButton", hud, glm::vec2(-4.2f, 0.9f), wide, "PLAY", MenuHud::kPrimary, cam);
  buttons.feedback =
      MenuHud::button("FeedbackButton", hud, glm::vec2(-4.2f, -0.7f), wide, "Feedback", MenuHud::kSecondary, cam);
  buttons.moreApps =
      MenuHud::button("MoreAppsButton", hud, glm::vec2(-4.2f, -2.1f), wide, "More games", MenuHud::kSecondary, cam);
  buttons.rate =
      MenuHud::button("RateUsButton", hud, glm::vec2(-4.2f, -3.5f), wide, "Rate us", MenuHud::kSecondary, cam);
  // Upright, one column under the gorilla: the screen is too narrow for both side by side.
  float y = kUprightColumnTop;
  for (const auto& button : {buttons.play, buttons.feedback, buttons.moreApps, buttons.rate}) {
    MenuHud::upright(*button, {0.0f, y}, kUprightGrow);
    y -= kUprightColumnStep;
  }
  buildExitDialog(hud, cam, buttons);
  return buttons;
}

// The settings open over the menu from its top-right corner, the menu hidden beneath.
void addSettings(gm::Scene& scene, const MenuButtons& buttons) {
  SettingsScreen& settings = SettingsPanel::build(SettingsPanel::canvas(scene).transform(), {});
  settings.covered = {buttons.root};
  const gm::Ref<gm::Camera> camera = scene.find("HUDCamera")->getComponent<gm::Camera>();
  gm::SceneObject& button =
      MenuHud::actionButton("SettingsButton", buttons.root->transform(), glm::vec2(5.4f, 4.0f), glm::vec2(3.0f, 1.1f),
                            "Settings", MenuHud::kSecondary, camera, [screen = gm::Ref<SettingsScreen>(settings)] {
                              if (screen) screen->open();
                            });
  MenuHud::upright(button, kUprightSettings, kUprightGrow);
}

// The more-games button's own handler only clicks; the scene adds the link.
// Rate us has no handler of its own: the scene binds it.
void bindLinks(const MenuButtons& buttons, MainMenuScript& menu) {
  const gm::Ref<MainMenuScript> script = menu;
  buttons.moreApps->addComponent<ButtonAction>(
      [](ButtonAction& binding) { binding.action = [] { gm::Application::openURL(MainMenuScript::MORE_APPS_URL); }; });
  buttons.rate->addComponent<ButtonAction>([script](ButtonAction& binding) {
    binding.action = [script] {
      if (script) script->RateUs();
    };
  });
}

}  // namespace

void buildRampageMainMenuScene(gm::Scene& scene) {
  MenuWorld::ground(scene, gm::Color(0.32f, 0.5f, 0.24f));
  MenuWorld::trees(scene);
  MenuWorld::camera(scene, glm::vec3(0.0f, 2.2f, -5.5f), glm::vec3(0.0f, 1.3f, 3.0f));
  gm::SceneObject& gorilla = buildGorilla(scene);
  const MenuButtons buttons = buildHud(scene);
  addSettings(scene, buttons);

  gm::SceneObject& controller = scene.createObject("MainMenuController");
  mMailMessenger& mail = controller.addComponent<mMailMessenger>();
  MainMenuScript& menu = controller.addComponent<MainMenuScript>([&](MainMenuScript& script) {
    script.mail = mail;
    script.playButton = buttons.play;
    script.feedbackButton = buttons.feedback;
    script.moreappsButton = buttons.moreApps;
    script.exitDialog = buttons.exitDialog;
    script.exitDialogYesButton = buttons.exitYes;
    script.exitDialogNoButton = buttons.exitNo;
    script.gorrila = gorilla;
    script.clickSound = RampageSounds::clip("buttonClick", "click");
    script.GorilaSound = RampageSounds::clip("GorilaSound", "roar", 0.8f);
  });
  bindLinks(buttons, menu);
  addRampageMainMenuAdverts(scene, *buttons.exitDialog);
  controller.addComponent<AppPaused>();
  // The quit dialog's safe answer first, while it is open.
  MenuFocus::addTo(scene, {"ExitNoButton", SettingsPanel::kFirstControl, "PlayButton"});
}
