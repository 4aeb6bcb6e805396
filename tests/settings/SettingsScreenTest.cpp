// The settings screen of both games: reached from both main menus and both
// pause panels, every control changing its saved value and what it governs at
// once, keyboard and gamepad play, and the hunt menu's own switches kept.
#include <functional>
#include <string>
#include <vector>

#include "hunt/GameController.h"
#include "hunt_menus/MenuManager.h"
#include "platform/audio/Captions.h"
#include "platform/input/FocusNavigator.h"
#include "platform/render/Handedness.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/UiImage.h"
#include "rampage/GamePlay.h"
#include "scenes/settings/SettingsScreen.h"
#include "state/GameConstants.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/KeyPress.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;

// The fallback of -1 is a value none of the controls stores, so a key that was never written fails
// the comparison instead of passing as 0.
float storedFloat(const char* key) { return Prefs::getFloat(key, -1.0f); }
// Given as a float so that switches and sliders fit the same table and the same comparison.
float storedInt(const char* key) { return static_cast<float>(Prefs::getInt(key, -1)); }

// One way into the settings. The scene is loaded first, then open() goes from there to the panel,
// and the same checks run for every row.
struct Place {
  const char* name;
  const char* game;
  const char* scene;
  std::function<void()> open;
  const char* panel;    // the settings panel's object
  const char* covered;  // what it shows over, hidden while it shows
};

class SettingsScreenTest : public SettingsTest {
 protected:
  void openRampageMenuSettings() {
    openScene("rampage", "Mainmenu2");
    clickSprite("SettingsButton");
  }
  float canvasScale(const std::string& name) { return component<gm::Canvas>(name).scaleFactor(); }
};

TEST_F(SettingsScreenTest, OpensFromBothMainMenusAndBothPausePanelsAndTheBackKeyLeavesIt) {
  const Place places[] = {
      {"rampage main menu", "rampage", "Mainmenu2", [this] { clickSprite("SettingsButton"); }, "SettingsPanel",
       "MainMenu"},
      {"rampage pause", "rampage", "GamePlay",
       [this] {
         // The dialog gets two frames to come up before its sprite button is looked for and
         // clicked.
         component<GamePlay>("GamePlay").pauseGame();
         engine.runFrames(2);
         clickSprite("SettingsButton");
       },
       "SettingsPanel", "ResumeButton"},
      {"hunt menu", "hunt", "Menu", [this] { tap("SettingButton"); }, "SettingPanel", "MenuPanel"},
      {"hunt pause", "hunt", "GamePlay",
       [this] {
         // The opening dialog has to be dismissed before the pause button is tapped.
         tap("OK");
         tap("PauseButton");
         tap("PauseSettings");
       },
       "SettingsPanel", "PausePanel"},
  };
  for (const Place& place : places) {
    // Set before the scene loads, so that both gameplay scenes start in free mode with the
    // tutorial already seen.
    GameConstants::CurrentGameMode = GameMode::FreeMode;
    Prefs::setInt("tutorial", 1);
    openScene(place.game, place.scene);
    place.open();
    EXPECT_TRUE(shown(place.panel)) << place.name;
    EXPECT_FALSE(shown(place.covered)) << place.name;
    tap("SettingsControls");
    EXPECT_TRUE(shown("ControlsPage")) << place.name;
    EXPECT_FALSE(shown("SettingsPage")) << place.name;
    // Only the hunt's main menu calls this button SettingBack. The names are compared as
    // std::string because == on two const char* would compare addresses.
    tap(std::string(place.game) == "hunt" && std::string(place.scene) == "Menu" ? "SettingBack" : "SettingsDone");
    // from the controls page back to the settings
    EXPECT_TRUE(shown("SettingsPage")) << place.name;
    // From the settings page a single back press closes the whole panel and brings back what it
    // covered.
    pressBack();
    EXPECT_FALSE(shown(place.panel)) << place.name;
    EXPECT_TRUE(shown(place.covered)) << place.name;
  }
  // The mode is global and outlasts the test, so it is put back to career for the ones that
  // follow.
  GameConstants::CurrentGameMode = GameMode::CareerMode;
}

TEST_F(SettingsScreenTest, EveryControlChangesItsKeyAndTakesEffectAtOnce) {
  bool windowFullscreen = false;
  // Stands in for the window: it records what was asked for and accepts it. It refers to a local
  // of this test, and TearDown uninstalls it.
  gm::FullscreenSwitch::install([&](bool on) {
    windowFullscreen = on;
    return true;
  });
  openRampageMenuSettings();
  // Measured before any tap, as the base for the growth check in the scale row.
  const float canvasBefore = canvasScale("SettingsCanvas");
  // One control and what two taps on it must do. The saved value and the value in effect are read
  // separately, so a control that only saves, or only acts, fails.
  struct Case {
    const char* button;
    const char* words;  // the text that shows the value
    std::function<float()> stored;
    std::function<float()> inEffect;
    float once, twice;  // after one tap and after two
    const char* wordsOnce;
  };
  // The rows depend on their order, as each starts where the last one left off. Volume goes 1.0,
  // 0.9, 0.8 on the way down, and the next row climbs from 0.8 back to 1.0. That leaves the volume
  // full for the mute row, where an effective volume of 0 can then only come from muting. Scale
  // likewise rises to 1.25 before it is brought back to 1.0; 1.125 is shown rounded, as 113%.
  const Case cases[] = {
      {"SettingsVolumeDown", "SettingsVolumeValue", [] { return storedFloat(gm::MasterVolume::kVolumeKey); },
       [] { return gm::MasterVolume::effective(); }, 0.9f, 0.8f, "90%"},
      {"SettingsVolumeUp", "SettingsVolumeValue", [] { return storedFloat(gm::MasterVolume::kVolumeKey); },
       [] { return gm::MasterVolume::effective(); }, 0.9f, 1.0f, "90%"},
      {"SettingsMute", "SettingsMuteCaption", [] { return storedInt(gm::MasterVolume::kMutedKey); },
       [] { return gm::MasterVolume::effective() == 0.0f ? 1.0f : 0.0f; }, 1.0f, 0.0f, "ON"},
      {"SettingsFullscreen", "SettingsFullscreenCaption", [] { return storedInt(gm::FullscreenSwitch::kKey); },
       [&] { return windowFullscreen ? 1.0f : 0.0f; }, 1.0f, 0.0f, "ON"},
      {"SettingsScaleUp", "SettingsScaleValue", [] { return storedFloat(gm::UiScale::kKey); },
       [] { return gm::UiScale::value(); }, 1.125f, 1.25f, "113%"},
      {"SettingsScaleDown", "SettingsScaleValue", [] { return storedFloat(gm::UiScale::kKey); },
       [] { return gm::UiScale::value(); }, 1.125f, 1.0f, "113%"},
      {"SettingsHand", "SettingsHandCaption", [] { return storedInt(gm::Handedness::kKey); },
       [] { return gm::Handedness::leftHanded() ? 1.0f : 0.0f; }, 1.0f, 0.0f, "Left-handed"},
      {"SettingsMotion", "SettingsMotionCaption", [] { return storedInt(SettingsScreen::kReducedMotionKey); },
       [] { return gm::ReducedMotion::enabled() ? 1.0f : 0.0f; }, 1.0f, 0.0f, "ON"},
      {"SettingsCaptions", "SettingsCaptionsCaption", [] { return storedInt(gm::Captions::kKey); },
       [] { return gm::Captions::enabled() ? 1.0f : 0.0f; }, 1.0f, 0.0f, "ON"},
  };
  for (const Case& c : cases) {
    tap(c.button);
    EXPECT_FLOAT_EQ(c.stored(), c.once) << c.button;
    EXPECT_FLOAT_EQ(c.inEffect(), c.once) << c.button;
    EXPECT_EQ(textOf(c.words), c.wordsOnce) << c.button;
    // The canvas may grow by less than the chosen scale, so only a range is checked: more than
    // 0.1% growth, which rules out rounding noise, and no more than the full 1.125 times.
    if (std::string(c.button) == "SettingsScaleUp") {
      // At once, as far as its card still fits the screen (the layout test checks the fit).
      EXPECT_GT(canvasScale("SettingsCanvas"), canvasBefore * 1.001f) << "the canvas grows at once";
      EXPECT_LE(canvasScale("SettingsCanvas"), canvasBefore * 1.125f + 1e-3f);
    }
    // The second tap switches a toggle back off and moves a stepper one step further, to the value
    // the next row counts on.
    tap(c.button);
    EXPECT_FLOAT_EQ(c.stored(), c.twice) << c.button;
    EXPECT_FLOAT_EQ(c.inEffect(), c.twice) << c.button;
  }
}

TEST_F(SettingsScreenTest, AFingerOnTheVolumeBarSetsTheVolumeWhereItIsAndUnmutes) {
  openRampageMenuSettings();
  // Muted first, so that the touch on the bar has something to undo.
  tap("SettingsMute");
  ASSERT_TRUE(gm::MasterVolume::muted());
  const gm::Rect bar = component<gm::UiGraphic>("SettingsVolumeBar").screenRect();
  // 0.31 of the width lies off a step on purpose: only a volume snapped to tenths compares equal
  // to 0.3.
  const glm::vec2 third(bar.x + bar.width * 0.31f, bar.y + bar.height * 0.5f);
  finger(gm::InputEvent::Kind::FingerDown, third);
  EXPECT_FLOAT_EQ(storedFloat(gm::MasterVolume::kVolumeKey), 0.3f) << "in whole steps of a tenth";
  // The same finger drags on to 0.31 + 0.4 = 0.71 of the width, which snaps to 0.7.
  const glm::vec2 along = third + glm::vec2(bar.width * 0.4f, 0.0f);
  finger(gm::InputEvent::Kind::FingerMove, along);
  finger(gm::InputEvent::Kind::FingerUp, along);
  EXPECT_FLOAT_EQ(storedFloat(gm::MasterVolume::kVolumeKey), 0.7f);
  // This equals the volume only when the mute is gone; while muted it would be 0.
  EXPECT_FLOAT_EQ(gm::MasterVolume::effective(), 0.7f);
  EXPECT_EQ(storedInt(gm::MasterVolume::kMutedKey), 0.0f);
  EXPECT_FLOAT_EQ(component<gm::UiImage>("SettingsVolumeLevel").fillAmount, 0.7f);
  EXPECT_EQ(textOf("SettingsVolumeValue"), "70%");
}

TEST_F(SettingsScreenTest, TheHuntKeepsItsOwnMusicAndSoundSwitchesInTheMenuAndSwitchesTheSameKeysInPlay) {
  openScene("hunt", "Menu");
  tap("SettingButton");
  auto& menu = component<Kelvo::MenuManager>("MenuManager");
  ASSERT_EQ(pref("IsMusicAuio"), 1);  // the menu switches both on as it opens
  tap("Musicbtn");
  EXPECT_EQ(pref("IsMusicAuio"), 0);
  // One array holds the pictures of both switches: index 1 is music off, index 3 is sound off.
  EXPECT_EQ(menu.Musicbtn->sprite, menu.MusicSoundOnOff[1]) << "the menu's own picture";
  EXPECT_EQ(textOf("MusicbtnCaption"), "OFF");
  tap("Soundbtn");
  EXPECT_EQ(pref("IsSoundAuio"), 0);
  EXPECT_EQ(menu.Soundbtn->sprite, menu.MusicSoundOnOff[3]);

  // Goes straight from the menu into play. Opening the menu again would switch both keys back on
  // and hide whether the pause panel reads the saved value.
  openScene("hunt", "GamePlay");
  tap("OK");
  tap("PauseButton");
  tap("PauseSettings");
  EXPECT_EQ(textOf("SettingsMusicCaption"), "OFF");
  tap("SettingsMusic");
  EXPECT_EQ(pref("IsMusicAuio"), 1);
  EXPECT_EQ(textOf("SettingsMusicCaption"), "ON");
}

TEST_F(SettingsScreenTest, TheKeyboardAndAPadReachThePanelInAMenuAndInPausedPlay) {
  openScene("rampage", "Mainmenu2");
  gm::test::pressKey(engine, gm::Key::Down);  // the focus shows, on PLAY
  gm::test::pressKey(engine, gm::Key::Right);
  ASSERT_EQ(component<gm::FocusNavigator>("MenuFocus").focusedTarget()->object->name(), "SettingsButton");
  // A gamepad button goes through the same key events and presses whatever has the focus.
  gm::test::pressKey(engine, gm::Key::GamepadA);
  engine.runFrames(2);
  ASSERT_TRUE(shown("SettingsPanel"));
  // In the menu the panel is walked by the menu's own navigator, MenuFocus; in paused play it has
  // one of its own, looked up on SettingsPanel below.
  const auto* menuFocus = component<gm::FocusNavigator>("MenuFocus").focusedTarget();
  ASSERT_NE(menuFocus, nullptr);
  EXPECT_EQ(menuFocus->object->name(), "SettingsVolumeDown") << "the panel's first control takes the focus";
  // Pressing without moving first shows that the focused control really works: one step down takes
  // the volume from 1.0 to 0.9.
  gm::test::pressKey(engine, gm::Key::GamepadA);
  EXPECT_FLOAT_EQ(gm::MasterVolume::volume(), 0.9f);

  GameConstants::CurrentGameMode = GameMode::FreeMode;
  Prefs::setInt("tutorial", 1);
  openScene("rampage", "GamePlay");
  component<GamePlay>("GamePlay").pauseGame();
  engine.runFrames(2);
  gm::test::pressKey(engine, gm::Key::Down);  // the keys were used: the focus shows on Resume at once
  gm::test::pressKey(engine, gm::Key::Down);
  ASSERT_EQ(component<gm::FocusNavigator>("PauseDialog").focusedTarget()->object->name(), "SettingsButton");
  gm::test::pressKey(engine, gm::Key::Return);
  engine.runFrames(2);
  ASSERT_TRUE(shown("SettingsPanel"));
  gm::test::pressKey(engine, gm::Key::Right);
  // Looked up on the panel, not on PauseDialog, whose navigator led here.
  const auto* own = component<gm::FocusNavigator>("SettingsPanel").focusedTarget();
  ASSERT_NE(own, nullptr);
  // Any control of the panel will do, as their names start with "Settings"; the point is that the
  // focus has not stayed on the pause dialog behind it.
  EXPECT_EQ(own->object->name().rfind("Settings", 0), 0u) << own->object->name();
  EXPECT_FALSE(shown("ResumeButton"));
  GameConstants::CurrentGameMode = GameMode::CareerMode;
}

}  // namespace
