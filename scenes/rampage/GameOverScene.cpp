#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "rampage_menus/GameOverScript.h"
#include "scenes/ads/RampageAdverts.h"
#include "scenes/focus/MenuFocus.h"
#include "scenes/rampage/CanvasDimming.h"
#include "rampage/UprightPlace.h"
#include "scenes/rampage/MenuHud.h"
#include "scenes/rampage/RampageMenuScenes.h"
#include "scenes/rampage/RampageSounds.h"
#include "scenes/rampage/RateDialogPrompt.h"
#include "scenes/rampage/TotalEarningLabel.h"
#include "rampage_menus/RunRecords.h"

using namespace rampage;

namespace {

const gm::Color kGold(1.0f, 0.85f, 0.3f);
const gm::Color kRed(1.0f, 0.4f, 0.3f);
const glm::vec2 kButtonSize(3.6f, 1.3f);
constexpr float kButtonRow = -3.4f;
constexpr float kTotalColumn = 2.6f;
// Upright the results grow about the middle of the screen, the panels drawn
// no wider than the least width shown, and the buttons stack in a column.
constexpr float kUprightGrow = 1.4f;
constexpr float kUprightWidth = 13.0f;
constexpr float kUprightButtonGrow = 1.3f;

void growUpright(gm::SceneObject& dialog, glm::vec2 at, float width) {
  MenuHud::upright(dialog, at * kUprightGrow, kUprightGrow);
  if (width * kUprightGrow <= kUprightWidth) return;
  gm::Transform* panel = dialog.transform().find(dialog.name() + "Panel");
  if (panel == nullptr) return;
  panel->sceneObject().addComponent<UprightPlace>([&](UprightPlace& place) {
    place.position = glm::vec2(panel->localPosition());
    place.stretch = {kUprightWidth / (width * kUprightGrow), 1.0f};
  });
}

struct Results {
  gm::Ref<gm::SceneObject> crash, timeUp, levelComplete, restart, mainMenu, next, dialog, yes, no, loading, levelTxt,
      earningTxt, privacy;
  gm::Ref<gm::TextMesh> scoreFinal, scoreFinal_total, totalEarning, bestScore, newBest;
};

// A panel of its own per outcome: its title and a line under it.
gm::SceneObject& outcomePanel(gm::Transform& hud, const char* name, const char* title, const char* line,
                              gm::Color color, bool shown) {
  gm::SceneObject& panel = MenuHud::dialog(name, hud, glm::vec2(0.0f, 2.9f), glm::vec2(11.0f, 2.6f), 3);
  growUpright(panel, glm::vec2(0.0f, 2.9f), 11.0f);
  MenuHud::text(std::string(name) + " Title", panel.transform(), glm::vec2(0.0f, 0.45f), title, 0.8f, 6, color);
  MenuHud::text(std::string(name) + " Line", panel.transform(), glm::vec2(0.0f, -0.6f), line, 0.32f, 6);
  panel.setActive(shown);
  return panel;
}

// The position is the middle of the pair: the caption goes 1.0 to its left and the value 1.6 to
// its right. For the score at x = -2.2 that gives -3.2, in line with "Level" above it, and -0.6.
gm::TextMesh& scoreLine(gm::Transform& panel, const char* name, const char* caption, glm::vec2 at) {
  MenuHud::text(std::string(name) + "Caption", panel, at + glm::vec2(-1.0f, 0.0f), caption, 0.32f, 6);
  return *MenuHud::text(name, panel, at + glm::vec2(1.6f, 0.0f), "0", 0.42f, 6, kGold).getComponent<gm::TextMesh>();
}

// Level number and earning are UI labels on a canvas over the results box;
// at the 1280 x 720 reference one canvas unit is a pixel, 72 to a HUD unit.
// The canvas follows the screen's height, as the HUD camera does, so on a
// wider or narrower screen the labels stay beside their captions.
gm::SceneObject& uiLabel(gm::Transform& canvas, const char* name, glm::vec2 at, const std::string& text) {
  gm::SceneObject& object = gm::SceneObject::create(name, &canvas);
  // Anchored to the middle of the canvas, so the position counts from the screen's centre, as the
  // HUD's coordinates do.
  object.addComponent<gm::RectTransform>().place({0.5f, 0.5f}, at, {260.0f, 40.0f});
  object.addComponent<gm::UiText>([&](gm::UiText& label) {
    label.text = text;
    label.fontSize = 28;
    label.alignment = gm::TextAnchor::MiddleLeft;
    label.color = kGold;
  });
  return object;
}

void buildResultsBox(gm::Scene& scene, gm::Transform& hud, Results& results) {
  gm::SceneObject& box = MenuHud::dialog("ResultsBox", hud, glm::vec2(0.0f, -0.2f), glm::vec2(9.0f, 3.4f), 3);
  growUpright(box, glm::vec2(0.0f, -0.2f), 9.0f);
  gm::Transform& t = box.transform();
  // Each figure says what it is: this run's score and the level's best on
  // the left, what the run earned and the sum of all earnings on the right.
  MenuHud::text("LevelCaption", t, glm::vec2(-3.2f, 1.0f), "Level", 0.32f, 6);
  MenuHud::text("EarningCaption", t, glm::vec2(1.0f, 1.0f), "Earned", 0.32f, 6);
  results.scoreFinal = scoreLine(t, "scoreFinal", "Score this run", glm::vec2(-2.2f, -0.05f));
  // The run total repeats the run's score: kept, but not shown twice.
  results.scoreFinal_total = scoreLine(t, "scoreFinal_total", "Run total", glm::vec2(-2.2f, -1.0f));
  results.scoreFinal_total->sceneObject().setActive(false);
  t.find("scoreFinal_totalCaption")->sceneObject().setActive(false);
  results.bestScore = scoreLine(t, "bestScore", "Best score", glm::vec2(-2.2f, -1.0f));
  results.newBest =
      MenuHud::text("NewBest", t, glm::vec2(-2.2f, -1.45f), "New best!", 0.31f, 6, kGold).getComponent<gm::TextMesh>();
  // The sum of all earnings grows without bound: its caption goes above it, so
  // the widest figure still fits the box's right half beside the scores.
  MenuHud::text("TotalCaption", t, glm::vec2(kTotalColumn, -0.05f), "Total earned", 0.31f, 6);
  results.totalEarning = MenuHud::text("TotalEarningText", t, glm::vec2(kTotalColumn, -1.0f), "0", 0.38f, 6, kGold)
                             .getComponent<gm::TextMesh>();

  gm::SceneObject& canvas = scene.createObject("ResultsCanvas");
  canvas.addComponent<gm::Canvas>([](gm::Canvas& c) {
    c.scaleMode = gm::CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = {1280.0f, 720.0f};
    c.matchWidthOrHeight = 1.0f;
    c.narrowestAspect = MenuHud::kLeastAspect;  // as the HUD camera keeps its width
    c.growsWithInterfaceSize = false;           // its figures sit on the HUD's captions, which never grow
    c.uprightGrow = kUprightGrow;               // but grow upright with them
  });
  results.levelTxt = uiLabel(canvas.transform(), "levelTxt", {-28.0f, 58.0f}, "0");
  results.earningTxt = uiLabel(canvas.transform(), "earningTxt", {288.0f, 58.0f}, " 0");
}

void buildButtons(gm::Transform& hud, Results& results) {
  results.mainMenu = MenuHud::plate("MainMenuButton", hud, glm::vec2(-4.5f, kButtonRow), kButtonSize, "Levels",
                                    MenuHud::kSecondary, 3);
  results.restart =
      MenuHud::plate("RestartButton", hud, glm::vec2(0.0f, kButtonRow), kButtonSize, "Restart", MenuHud::kSecondary, 3);
  results.next =
      MenuHud::plate("NextButton", hud, glm::vec2(4.5f, kButtonRow), kButtonSize, "Next", MenuHud::kPrimary, 3);
  float y = -4.3f;
  for (const auto& button : {results.next, results.restart, results.mainMenu}) {
    MenuHud::upright(*button, {0.0f, y}, kUprightButtonGrow);
    y -= 2.0f;
  }
}

void buildRateDialog(gm::Transform& hud, Results& results) {
  const int order = MenuHud::kDialogOrder;
  gm::SceneObject& dialog = MenuHud::dialog("RateUs", hud, glm::vec2(0.0f, -3.0f), glm::vec2(11.0f, 2.6f), order, true);
  growUpright(dialog, glm::vec2(0.0f, -3.0f), 11.0f);
  gm::Transform& t = dialog.transform();
  MenuHud::text("RateQuestion", t, glm::vec2(0.0f, 0.6f), "Enjoying the rampage? Rate the game!", 0.34f, order + 2);
  results.yes = MenuHud::plate("RateYesButton", t, glm::vec2(-2.0f, -0.5f), glm::vec2(3.0f, 1.0f), "Rate now",
                               MenuHud::kPrimary, order + 3);
  results.no = MenuHud::plate("RateNoButton", t, glm::vec2(2.0f, -0.5f), glm::vec2(3.0f, 1.0f), "Later",
                              MenuHud::kSecondary, order + 3);
  // The results' UI labels and the privacy button lie behind the dimmer but draw on canvases over it.
  dialog.addComponent<CanvasDimming>([&](CanvasDimming& dimming) {
    dimming.dimmerAlpha = MenuHud::kDimmerAlpha;
    for (const auto& label : {results.levelTxt, results.earningTxt}) {
      dimming.graphics.emplace_back(label->getComponent<gm::UiText>());
    }
    if (results.privacy) {
      dimming.graphics.emplace_back(results.privacy->getComponent<gm::UiImage>());
      dimming.blocked.emplace_back(results.privacy->getComponent<gm::UiButton>());
      for (gm::Transform* child : results.privacy->transform().children()) {
        if (auto* label = child->sceneObject().getComponent<gm::UiText>()) dimming.graphics.emplace_back(label);
      }
    }
  });
  dialog.setActive(false);
  results.dialog = dialog;
}

// Hands over references only, so every builder that fills a field read here has to run before it.
// A field left unset would reach the script as an empty reference.
void addScript(gm::SceneObject& object, const Results& r) {
  object.addComponent<GameOverScript>([&](GameOverScript& s) {
    s.crash = r.crash;
    s.timeUp = r.timeUp;
    s.levelComplete = r.levelComplete;
    s.restartButton = r.restart;
    s.mainMenuButton = r.mainMenu;
    s.nextButton = r.next;
    s.dialog = r.dialog;
    s.dialogYesButton = r.yes;
    s.dialogNoButton = r.no;
    s.loading = r.loading;
    s.levelTxt = r.levelTxt;
    s.earningTxt = r.earningTxt;
    s.scoreFinal = r.scoreFinal;
    s.scoreFinal_total = r.scoreFinal_total;
    // Both outcome clips are made from the same "roar" and differ in the last argument, 1.4 for a
    // completed level against 0.55 for a lost run.
    s.levelCompleteClip = RampageSounds::clip("levelCompleteClip", "roar", 1.4f);
    s.gameOverClip = RampageSounds::clip("gameOverClip", "roar", 0.55f);
    s.clciksound = RampageSounds::clip("buttonClick", "click");
  });
}

void addFocus(gm::Scene& scene, const Results& r, gm::Camera& camera, GameOverScript& script) {
  // The rate question's "Later" first while it is asked, then the way on.
  MenuFocus& focus = MenuFocus::addTo(scene, {"RateNoButton", "NextButton", "RestartButton"});
  // Covers the plates of the row and of the dialog together. Each callback keeps its own copy of
  // the plate's reference, since the list being looped over is gone by the time a button is
  // pressed.
  for (const auto& plate : {r.mainMenu, r.restart, r.next, r.yes, r.no}) {
    // The results script casts its own rays at its plates; the focus presses them through it.
    focus.addSpriteButton(MenuFocus::plate(plate, camera, [plate, script = gm::Ref<GameOverScript>(script)] {
      // Checked at the moment of the press, as script or plate may have been destroyed since the
      // scene was built.
      if (script && plate) script->buttonFunctions(plate.get());
    }));
  }
}

}  // namespace

void buildRampageGameOverScene(gm::Scene& scene) {
  gm::Camera& camera = MenuHud::camera(scene, "Main Camera", "MainCamera", gm::Color(0.07f, 0.08f, 0.11f), true);
  camera.sceneObject().addComponent<gm::AudioListener>();
  gm::Transform& hud = MenuHud::root(scene, "GameOver").transform();
  Results results;
  results.levelComplete =
      // Hidden until the results script shows it, so a failed run never asks for the completion interstitial.
      outcomePanel(hud, "LevelComplete", "LEVEL COMPLETE", "Every target down!", kGold, false);
  results.timeUp =
      outcomePanel(hud, "time's up", "TIME'S UP", "The clock ran out before the targets fell.", kRed, false);
  results.crash =
      outcomePanel(hud, "crashed", "YOU WERE TAKEN DOWN", "Hunters and soldiers got the better of you.", kRed, false);
  buildResultsBox(scene, hud, results);
  buildButtons(hud, results);
  results.privacy = addRampagePrivacyButton(scene);
  buildRateDialog(hud, results);
  results.loading = MenuHud::loading(hud);
  gm::SceneObject& controller = scene.createObject("GameOverController");
  addScript(controller, results);
  addFocus(scene, results, camera, *controller.getComponent<GameOverScript>());
  controller.addComponent<RateDialogPrompt>([&](RateDialogPrompt& prompt) {
    prompt.dialog = results.dialog;
    prompt.buttons = {results.mainMenu, results.restart, results.next};
  });
  // After the results script, whose first frame adds this run's earning.
  controller.addComponent<TotalEarningLabel>([&](TotalEarningLabel& label) { label.text = results.totalEarning; });
  controller.addComponent<RunRecords>([&](RunRecords& records) {
    records.bestScore = results.bestScore;
    records.newBest = results.newBest;
  });
  addRampageResultAdverts(
      scene, {results.levelComplete.get(), results.timeUp.get(), results.crash.get(), results.dialog.get()},
      *results.loading);
}
