/*
 * Builds the hunt's overlay panels in code and stores them in the game controller's fields,
 * through which the controller can reach them. Small builders each make one panel on a shared
 * canvas and bind its buttons to controller methods; buttons that leave the scene go through
 * leave. The entry function at the end runs the builders, hides what must not show at the start,
 * then adds the adverts and the objective texts. The controller's level table must be filled by
 * then, since the objectives are written from it.
 */
#include "scenes/hunt/GamePlayPanels.h"

#include <string>

#include "assets/SoundMaker.h"
#include "hunt/GameController.h"
#include "hunt_menus/AudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiText.h"
#include "scenes/ads/HuntGamePlayAdverts.h"
#include "scenes/hunt/HuntUi.h"
#include "scenes/hunt/OfferPanel.h"
#include "scenes/hunt/SceneCall.h"
#include "scenes/settings/SettingsPanel.h"
#include "scenes/settings/SettingsScreen.h"

namespace {

using Kelvo::GameController;

constexpr int kPanelsOrder = 20;  // over the HUD
const gm::Color kShade(0.02f, 0.03f, 0.05f, 0.7f);
const gm::Color kGreen(0.28f, 0.62f, 0.3f);
const gm::Color kBlue(0.25f, 0.45f, 0.75f);
const gm::Color kGrey(0.42f, 0.45f, 0.5f);
const gm::Color kGold(1.0f, 0.85f, 0.35f);
const glm::vec2 kButton(220.0f, 54.0f);

// The title's object is named after the panel, as in "PausePanelTitle", so the names stay distinct
// between dialogs.
gm::SceneObject& dialog(gm::Transform& canvas, const std::string& name, const std::string& title, gm::Color ink) {
  gm::SceneObject& panel = HuntUi::panel(name, canvas, kShade);
  HuntUi::label(name + "Title", panel.transform(), {0.0f, 150.0f}, {600.0f, 64.0f}, 46, title, ink);
  return panel;
}

// Leaving the scene shows the loading panel first, then loads.
std::function<void()> leave(GameController& game, void (GameController::*operation)()) {
  // The operation comes in as a member pointer, so this one helper serves Restart, Home and Next.
  // Both calls are bound when the button is built and run in this order when it is pressed.
  return [show = sceneCall(&game, &GameController::ShowLoading), go = sceneCall(&game, operation)] {
    show();
    go();
  };
}

// The prefix keeps the button names apart across panels: "PauseRestart", "CompleteRestart",
// "FailedRestart". The scene's focus order picks buttons by such names, so changing a prefix
// changes where the focus starts.
void addLeaveButtons(gm::Transform& at, GameController& game, float y, const std::string& prefix) {
  // Centres at -120 and 120 with buttons 220 wide leave a gap of 20 between the pair.
  HuntUi::button(prefix + "Restart", at, {-120.0f, y}, kButton, "Restart", kBlue,
                 leave(game, &GameController::OnClickRestart));
  HuntUi::button(prefix + "Home", at, {120.0f, y}, kButton, "Home", kGrey, leave(game, &GameController::OnClickHome));
}

gm::SceneObject& gamePlayPanel(gm::Transform& canvas, GameController& game) {
  // Fully transparent, so the panel only groups the pause button and the HUD stays visible through
  // it.
  gm::SceneObject& panel = HuntUi::panel("GamePlayPanel", canvas, gm::Color(0.0f, 0.0f, 0.0f, 0.0f));
  // The position given here does not last: the place call below anchors the button to the canvas
  // corner instead.
  gm::UiButton& pause = HuntUi::button("PauseButton", panel.transform(), {0.0f, 0.0f}, {100.0f, 40.0f}, "Pause", kGrey,
                                       sceneCall(&game, &GameController::OnClickPause));
  // Under the health bar, clear of the HUD along the top edge.
  pause.getComponent<gm::RectTransform>()->place({1.0f, 1.0f}, {-62.0f, -80.0f}, {100.0f, 40.0f});
  return panel;
}

gm::SceneObject& pausePanel(gm::Transform& canvas, GameController& game) {
  gm::SceneObject& panel = dialog(canvas, "PausePanel", "PAUSED", gm::Color::white());
  HuntUi::button("Resume", panel.transform(), {0.0f, 40.0f}, kButton, "Resume", kGreen,
                 sceneCall(&game, &GameController::OnClickResume));
  addLeaveButtons(panel.transform(), game, -50.0f, "Pause");
  return panel;
}

// The settings open over the pause panel, which hides beneath them and comes back after.
void addPauseSettings(gm::Scene& scene, gm::SceneObject& pause) {
  SettingsPanel::Options options;
  options.game = SettingsPanel::Game::Hunt;
  // Built on the settings' canvas and not under the pause panel, because that panel is hidden
  // while the settings are open and would take its children with it.
  SettingsScreen& settings = SettingsPanel::build(SettingsPanel::canvas(scene).transform(), options);
  settings.covered = {pause};
  // In the top-right corner, out of the way between resuming and leaving.
  HuntUi::button("PauseSettings", pause.transform(), {300.0f, 150.0f}, {180.0f, 54.0f}, "Settings", kGrey,
                 [screen = gm::Ref<SettingsScreen>(settings)] {
                   // The reference is tested at the press, so the button does nothing once the
                   // settings screen is gone.
                   if (screen) screen->open();
                 });
}

gm::SceneObject& completePanel(gm::Transform& canvas, GameController& game) {
  gm::SceneObject& panel = dialog(canvas, "levelCompletePanel", "LEVEL COMPLETE!", kGold);
  HuntUi::button("Next", panel.transform(), {0.0f, 40.0f}, kButton, "Next level", kGreen,
                 leave(game, &GameController::OnClickNext));
  addLeaveButtons(panel.transform(), game, -50.0f, "Complete");
  // Share does not go through leave: the player stays in the scene, so no loading panel is wanted.
  HuntUi::button("Share", panel.transform(), {0.0f, -130.0f}, {180.0f, 46.0f}, "Share", kGrey,
                 sceneCall(&game, &GameController::OnClickShare));
  return panel;
}

// Besides returning the panel, this stores the reason label in the controller. There is no Next
// button here: a failed hunt offers only Restart and Home.
gm::SceneObject& failedPanel(gm::Transform& canvas, GameController& game) {
  gm::SceneObject& panel = dialog(canvas, "levelFailedPanel", "LEVEL FAILED", gm::Color(1.0f, 0.5f, 0.4f));
  // Says why: the game controller writes the reason in when the panel opens.
  game.failedReasonText = HuntUi::label("FailedText", panel.transform(), {0.0f, 60.0f}, {600.0f, 40.0f}, 22,
                                        Kelvo::FailReasonText(Kelvo::FailReason::None));
  addLeaveButtons(panel.transform(), game, -20.0f, "Failed");
  return panel;
}

// In the middle of the view, under the clock at "00 : 00"; the revive offer takes its place a moment later.
gm::SceneObject& timesUpBanner(gm::Transform& canvas) {
  // Transparent as a whole; only the band behind the words is dark, 20 wider and 12 taller than
  // the text's box, so it frames the text.
  gm::SceneObject& banner = HuntUi::panel("TimesUpBanner", canvas, gm::Color(0.0f, 0.0f, 0.0f, 0.0f));
  HuntUi::image("TimesUpBand", banner.transform(), {0.0f, 40.0f}, {360.0f, 72.0f}, gm::Color(0.1f, 0.04f, 0.03f, 0.92f),
                HuntUi::roundedSprite({360.0f, 72.0f}));
  HuntUi::label("TimesUpText", banner.transform(), {0.0f, 40.0f}, {340.0f, 60.0f}, 44, "Time's up", kGold);
  return banner;
}

gm::SceneObject& loadingPanel(gm::Transform& canvas) {
  // Opaque, unlike the 0.7 shade of the dialogs, so the scene is hidden completely while the next
  // one loads.
  gm::SceneObject& panel = HuntUi::panel("loadingPanel", canvas, gm::Color(0.03f, 0.05f, 0.04f, 1.0f));
  HuntUi::label("LoadingText", panel.transform(), {0.0f, 0.0f}, {500.0f, 60.0f}, 40, "Loading...");
  return panel;
}

// "Kill 3 Deer and 2 Zebra before the time runs out."
std::string objectiveOf(const Kelvo::LevelData& level) {
  std::string kills;
  // The level's list is dereferenced straight away, so it must be set for each level in the table.
  const auto& lines = *level.animalsRequire;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The last entry is joined with "and", the ones before it with commas: three entries read "3
    // A, 2 B and 1 C", and two entries have no comma.
    if (i > 0) kills += i + 1 == lines.size() ? " and " : ", ";
    kills += std::to_string(lines[i].requireKill) + " " + std::string(Kelvo::AnimalTypeName(lines[i].type));
  }
  return "Kill " + kills + "\nbefore the time runs out.\nA wrong kind fails the hunt.";
}

void wireObjective(GameController& game, gm::SceneObject* objectivePanel) {
  // Without an objective panel the controller's objective fields stay as they were.
  if (objectivePanel == nullptr) return;
  game.ObjectivePanel = objectivePanel;
  // The label is looked up by its object name, so it must keep the name "Objective Text". If it is
  // not found, the strings are still written but the controller's text reference is left alone.
  if (gm::Transform* text = objectivePanel->transform().find("Objective Text")) {
    game.objectiveText = text->sceneObject().getComponent<gm::UiText>();
  }
  // Cleared first, so that the entry at index i belongs to level i even if the list held something
  // before.
  game.objectiveStrs.clear();
  for (const Kelvo::LevelData& level : game.levelController.Levels) game.objectiveStrs.push_back(objectiveOf(level));
}

void addAudioController(gm::Scene& scene) {
  gm::SceneObject& holder = scene.createObject("AudioController");
  gm::AudioSource& click = holder.addComponent<gm::AudioSource>([](gm::AudioSource& s) {
    s.clip = gm::SoundMaker::clip("click");
    // The click should sound when asked for, not when the scene opens.
    s.playOnAwake = false;
  });
  holder.addComponent<Kelvo::AudioController>([&](Kelvo::AudioController& a) { a.clickAudio = click; });
}

}  // namespace

void buildHuntGamePlayPanels(gm::Scene& scene, GameController& game, gm::SceneObject* objectivePanel) {
  addAudioController(scene);
  gm::SceneObject& panels = HuntUi::canvas(scene, "PanelsCanvas", kPanelsOrder);
  // The panels' titles span a 16:9 screen's width: a narrower window keeps it.
  panels.getComponent<gm::Canvas>()->narrowestAspect = 16.0f / 9.0f;
  // Their titles and buttons reach the canvas's top and bottom at 1, so they keep that size.
  panels.getComponent<gm::Canvas>()->fitSize = HuntUi::kReference;
  gm::Transform& canvas = panels.transform();
  game.GamePlayPanel = gamePlayPanel(canvas, game);
  game.PausePanel = pausePanel(canvas, game);
  // Needs the pause panel from the line above, both to put the settings button on it and to hide
  // it while the settings are open.
  addPauseSettings(scene, *game.PausePanel);
  game.levelCompletePanel = completePanel(canvas, game);
  game.levelFailedPanel = failedPanel(canvas, game);
  game.loadingPanel = loadingPanel(canvas);
  game.videoADHandler = &buildOfferPanel(canvas);
  game.timesUpBanner = timesUpBanner(canvas);
  // The panels are built active and switched off together here. The gameplay panel is not in the
  // list, because its pause button must show during play.
  for (const gm::Ref<gm::SceneObject>& panel :
       {game.PausePanel, game.levelCompletePanel, game.levelFailedPanel, game.loadingPanel, game.timesUpBanner}) {
    panel->setActive(false);
  }
  // This call is handed the controller and not the panels, so it comes after the panel fields are
  // filled.
  addHuntGamePlayAdverts(scene, game);
  wireObjective(game, objectivePanel);
}
