#include "scenes/settings/SettingsPanel.h"

#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/FocusNavigator.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "platform/services/Application.h"
#include "scenes/focus/FocusRing.h"
#include "scenes/hunt/HuntUi.h"
#include "scenes/hunt/SceneCall.h"
#include "scenes/settings/ControlsPage.h"
#include "scenes/settings/SettingsRows.h"
#include "scenes/settings/SettingsScreen.h"

namespace {

constexpr int kCanvasOrder =
    45;  // over the HUD, the menus and the promotion; under the privacy question (over the GUI too)
const gm::Color kShade(0.0f, 0.0f, 0.0f, 0.6f);
const gm::Color kCard(0.08f, 0.09f, 0.14f, 0.97f);
const gm::Color kGrey(0.42f, 0.45f, 0.5f);
const gm::Color kBlue(0.25f, 0.45f, 0.75f);
const glm::vec2 kCardSize(800.0f, 456.0f);  // a 16:9 canvas is 465 high on the widest phones
// The rows stay above the banner's band along the bottom edge; the panel's
// own buttons sit in its top corners, beside the title.
constexpr float kFirstRow = 125.0f;
constexpr float kTopRow = 190.0f;
const glm::vec2 kCornerButton(180.0f, SettingsRows::kRowHeight);
constexpr float kCornerX = 295.0f;
constexpr float kRowStep = 64.0f;
constexpr float kColumnX = 192.0f;

using Row = std::function<void(gm::Transform& page, glm::vec2 at)>;

// A menu's own switch, then the panel's words follow what it stored; else the panel's switch.
std::function<void()> switchAction(const std::function<void()>& menus, SettingsScreen* screen,
                                   void (SettingsScreen::*own)()) {
  if (!menus) return sceneCall(screen, own);
  return [menus, screen = gm::Ref<SettingsScreen>(screen)] {
    menus();
    if (screen) screen->refresh();
  };
}

void nameAnd(gm::Transform& page, glm::vec2 at, const std::string& id, const std::string& words) {
  SettingsRows::name(page, "Settings" + id, at, words);
}

std::vector<Row> rowsOf(const SettingsPanel::Options& options, SettingsScreen& screen) {
  SettingsScreen* s = &screen;
  std::vector<Row> rows;
  rows.push_back([s](gm::Transform& page, glm::vec2 at) {
    nameAnd(page, at, "Volume", "Volume");
    gm::UiImage* fill = nullptr;
    s->volumeText = SettingsRows::slider(
        page, "SettingsVolume", at,
        [screen = gm::Ref<SettingsScreen>(s)](float v) {
          if (screen) screen->setVolume(v);
        },
        [screen = gm::Ref<SettingsScreen>(s)](int steps) {
          if (screen) screen->stepVolume(steps);
        },
        fill);
    s->volumeFill = *fill;
  });
  rows.push_back([s](gm::Transform& page, glm::vec2 at) {
    nameAnd(page, at, "Mute", "Mute");
    s->muteText = SettingsRows::toggle(page, "SettingsMute", at, sceneCall(s, &SettingsScreen::toggleMute));
  });
  if (options.game == SettingsPanel::Game::Hunt) {
    rows.push_back([s, options](gm::Transform& page, glm::vec2 at) {
      nameAnd(page, at, "Music", "Music");
      gm::UiButton* music = nullptr;
      s->musicText = SettingsRows::toggle(page, options.musicName, at,
                                          switchAction(options.music, s, &SettingsScreen::toggleMusic), &music);
      nameAnd(page, at - glm::vec2(0.0f, kRowStep), "Sound", "Sound");
      gm::UiButton* sound = nullptr;
      s->soundText = SettingsRows::toggle(page, options.soundName, at - glm::vec2(0.0f, kRowStep),
                                          switchAction(options.sound, s, &SettingsScreen::toggleSound), &sound);
      if (options.dressSwitches) options.dressSwitches(*music, *sound);
    });
    rows.push_back(nullptr);  // the sound switch's place, made with the music's
  }
  if (!gm::Application::isPhone()) {
    rows.push_back([s](gm::Transform& page, glm::vec2 at) {
      nameAnd(page, at, "Fullscreen", "Fullscreen");
      s->fullscreenText =
          SettingsRows::toggle(page, "SettingsFullscreen", at, sceneCall(s, &SettingsScreen::toggleFullscreen));
    });
  }
  rows.push_back([s](gm::Transform& page, glm::vec2 at) {
    nameAnd(page, at, "Scale", "Interface size");
    s->scaleText = SettingsRows::stepper(page, "SettingsScale", at, [screen = gm::Ref<SettingsScreen>(s)](int steps) {
      if (screen) screen->stepScale(steps);
    });
  });
  rows.push_back([s](gm::Transform& page, glm::vec2 at) {
    nameAnd(page, at, "Hand", "Hand");
    s->handText = SettingsRows::toggle(page, "SettingsHand", at, sceneCall(s, &SettingsScreen::toggleHand));
  });
  rows.push_back([s](gm::Transform& page, glm::vec2 at) {
    nameAnd(page, at, "Motion", "Reduced motion");
    s->motionText =
        SettingsRows::toggle(page, "SettingsMotion", at, sceneCall(s, &SettingsScreen::toggleReducedMotion));
  });
  rows.push_back([s](gm::Transform& page, glm::vec2 at) {
    nameAnd(page, at, "Captions", "Captions");
    s->captionsText = SettingsRows::toggle(page, "SettingsCaptions", at, sceneCall(s, &SettingsScreen::toggleCaptions));
  });
  return rows;
}

// Two columns, the left one filled first; a pair (music and sound) stays in one column.
void placeRows(gm::Transform& page, const std::vector<Row>& rows) {
  const std::size_t left = (rows.size() + 1) / 2;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    const bool first = i < left;
    const float row = static_cast<float>(first ? i : i - left);
    rows[i](page, {first ? -kColumnX : kColumnX, kFirstRow - row * kRowStep});
  }
}

gm::SceneObject& mainPage(gm::Transform& card, const SettingsPanel::Options& options, SettingsScreen& screen) {
  gm::SceneObject& page = gm::SceneObject::create("SettingsPage", &card);
  page.addComponent<gm::RectTransform>().fill();
  HuntUi::label("SettingsTitle", page.transform(), {0.0f, kTopRow}, {600.0f, 44.0f}, 30, "SETTINGS");
  placeRows(page.transform(), rowsOf(options, screen));
  HuntUi::button("SettingsControls", page.transform(), {kCornerX, kTopRow}, kCornerButton, "Controls", kBlue,
                 [screen = gm::Ref<SettingsScreen>(&screen)] {
                   if (screen) screen->showControls(true);
                 });
  return page;
}

void addButtons(gm::Transform& at, gm::FocusNavigator& focus) {
  if (auto* button = at.sceneObject().getComponent<gm::UiButton>()) {
    gm::FocusNavigator::Target target = FocusRing::aroundUi(button->focusTarget());
    if (at.sceneObject().name() == SettingsPanel::kFirstControl) target.startRank = 0;
    focus.add(std::move(target));
  }
  for (gm::Transform* child : at.children()) addButtons(*child, focus);
}

}  // namespace

gm::SceneObject& SettingsPanel::canvas(gm::Scene& scene) {
  gm::SceneObject& canvas = HuntUi::canvas(scene, "SettingsCanvas", kCanvasOrder);
  // Laid out for 16:9: a wider phone keeps that height, a narrower window (upright too) that width.
  canvas.getComponent<gm::Canvas>()->widestAspect = 16.0f / 9.0f;
  canvas.getComponent<gm::Canvas>()->narrowestAspect = 16.0f / 9.0f;
  // The card grows with the interface size only while it stays on screen.
  canvas.getComponent<gm::Canvas>()->fitSize = kCardSize;
  // Over the play screen's immediate-mode pictures too (the clock and its time bar).
  canvas.getComponent<gm::Canvas>()->overGui = true;
  return canvas;
}

SettingsScreen& SettingsPanel::build(gm::Transform& canvas, const Options& options) {
  gm::SceneObject& root = HuntUi::panel(options.name, canvas, kShade);  // takes every tap meant for what lies under it
  SettingsScreen& screen = root.addComponent<SettingsScreen>();
  HuntUi::image(options.name + "Card", root.transform(), {0.0f, 0.0f}, kCardSize, kCard,
                HuntUi::roundedSprite(kCardSize));
  screen.mainPage = mainPage(root.transform(), options, screen);
  screen.controlsPage = ControlsPage::build(root.transform(), options.game);
  gm::UiButton& done = HuntUi::button(options.backName, root.transform(), {-kCornerX, kTopRow}, kCornerButton, "Back",
                                      kGrey, sceneCall(&screen, &SettingsScreen::back));
  // Escape or a gamepad's B leaves the page, unless the menu answers the key itself.
  done.pressedByBackKey = !options.menuAnswersBack;
  if (options.ownFocus) {
    root.addComponent<gm::FocusNavigator>([&root](gm::FocusNavigator& focus) { addButtons(root.transform(), focus); });
  }
  root.setActive(false);
  return screen;
}
