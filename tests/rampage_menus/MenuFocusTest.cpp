// The rampage menus played with a gamepad and the keyboard: the key events a
// controller's source sends move the focus, and A presses the focused button.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/FocusNavigator.h"
#include "platform/input/KeyNames.h"
#include "rampage_menus/LevelSelectionScript.h"
#include "rampage_menus/MainMenuScript.h"
#include "scenes/focus/FocusRing.h"
#include "tests/rampage_menus/MenuSceneFixture.h"
#include "tests/support/KeyPress.h"

using namespace rampage;

namespace {

using Prefs = gm::PreferenceStore;
using gm::Key;

// Drives the menus by key events alone. The first move only wakes the focus on the scene's
// starting button, and later moves walk from there: in the main menu one Down gives PlayButton,
// two give FeedbackButton.
class MenuFocusTest : public MenuSceneTest {
 protected:
  struct Case {
    std::vector<Key> moves;
    const char* focused;               // the button A goes down on
    std::function<bool()> didItsWork;  // what that button does
  };

  void press(Key k) { gm::test::pressKey(engine, k); }
  gm::FocusNavigator& navigator() { return component<gm::FocusNavigator>("MenuFocus"); }
  // Gives an empty name when nothing is focused or the target's object is gone, so a comparison
  // fails with a readable message instead of a null access.
  std::string focused() {
    const gm::FocusNavigator::Target* target = navigator().focusedTarget();
    return target != nullptr && target->object ? target->object->name() : "";
  }
  // The ring is looked up beneath the button itself and must also be active, so a hidden ring left
  // on a button does not count.
  bool ringShownOn(const std::string& button) {
    gm::Transform* ring = object(button).transform().find(FocusRing::kName);
    return ring != nullptr && ring->sceneObject().activeInHierarchy();
  }
  // Each case on a fresh scene: the moves, then A on the button they lead to.
  void playCases(const std::string& scene, const std::vector<Case>& cases, const std::function<void()>& setUp = {}) {
    for (const Case& c : cases) {
      std::string trail;
      for (const Key k : c.moves) trail += std::string(gm::keyName(k)) + " ";
      // The cases share one engine, so key navigation left on by the last case is switched off;
      // each road then begins with a waking move.
      engine.input().setKeyNavigation(false);
      // An address opened by an earlier case would otherwise satisfy opensUrlStartingWith.
      opener->clear();
      // Runs before the load so that the scene opens on these saved values, and again for each
      // case because the last one may have changed them.
      if (setUp) setUp();
      start(scene);
      for (const Key k : c.moves) press(k);
      // A fatal failure leaves only playCases: its remaining cases are skipped, but the calling
      // test goes on.
      ASSERT_EQ(focused(), c.focused) << scene << ": " << trail;
      EXPECT_TRUE(ringShownOn(c.focused)) << scene << ": " << trail;
      press(Key::GamepadA);
      engine.runFrames(3);
      EXPECT_TRUE(c.didItsWork()) << scene << ": " << trail << "then A on " << c.focused;
    }
  }
  // The name is captured by value because the check runs long after the argument is gone.
  std::function<bool()> opens(const std::string& scene) {
    return [this, scene] { return sceneName() == scene; };
  }
  std::function<bool()> opensUrlStartingWith(const std::string& prefix) {
    return [this, prefix] { return !opener->opened().empty() && opener->opened().back().rfind(prefix, 0) == 0; };
  }
};

TEST_F(MenuFocusTest, MainMenu) {
  // Pad, arrows and Tab are mixed on purpose: two steps of either Down key or of Tab must reach
  // the same button.
  playCases("Mainmenu2",
            {{{Key::DpadDown}, "PlayButton", opens("Mode Selection")},
             {{Key::DpadDown, Key::DpadDown}, "FeedbackButton", opensUrlStartingWith("mailto:")},
             {{Key::Down, Key::Down, Key::Down}, "MoreAppsButton", opensUrlStartingWith(MainMenuScript::MORE_APPS_URL)},
             {{Key::Down, Key::Down, Key::Down, Key::Down},
              "RateUsButton",
              opensUrlStartingWith(gm::Settings::current().storeDetailsPrefix)},
             {{Key::Tab, Key::Tab}, "FeedbackButton", opensUrlStartingWith("mailto:")}});
}

TEST_F(MenuFocusTest, TheQuitDialogTakesTheFocusToStayAndKeepsItInside) {
  start("Mainmenu2");
  press(Key::DpadDown);
  ASSERT_EQ(focused(), "PlayButton");
  press(Key::GamepadB);  // the back key, as Escape
  ASSERT_TRUE(shown("ExitDialog"));
  EXPECT_EQ(focused(), "ExitNoButton") << "the safe answer";
  // Up has no button to reach inside the dialog, so it must not leak to the menu underneath; Left
  // then moves from no to yes.
  press(Key::DpadUp);
  press(Key::DpadLeft);
  EXPECT_EQ(focused(), "ExitYesButton") << "the buttons under the dialog are out of reach";
  press(Key::DpadRight);
  press(Key::GamepadA);
  EXPECT_FALSE(shown("ExitDialog"));
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(focused(), "PlayButton") << "back where play starts";
}

TEST_F(MenuFocusTest, ModeSelection) {
  playCases("Mode Selection", {{{Key::Down}, "CareerButton", opens("Level Selection")},
                               {{Key::Down, Key::Right}, "FreeModeButton", opens("GamePlay")},
                               {{Key::Down, Key::Down}, "BackButton", opens("Mainmenu2")}});
}

TEST_F(MenuFocusTest, TheIntroIsSkipped) { playCases("ViewScene", {{{Key::Down}, "SkipLabel", opens("GamePlay")}}); }

TEST_F(MenuFocusTest, LevelSelection) {
  // Both the scene and the saved level must match, as opening the intro with the wrong level would
  // be a failure too.
  const auto playsLevel = [this](int level) {
    return [this, level] { return sceneName() == "ViewScene" && Prefs::getInt("Level") == level; };
  };
  // Saved levels count from 1 but selectedLevel counts from 0, so Level2 is index 1. Three levels
  // are unlocked so that it can be chosen.
  playCases("Level Selection",
            {{{Key::Down}, "PlayButton", playsLevel(1)},
             {{Key::Down, Key::Tab}, "BackButton", opens("Mode Selection")},
             {{Key::Down, Key::Tab, Key::Tab}, "AdPrivacyButton", [this] { return shown("TermsPanel"); }},
             {{Key::Down, Key::Tab, Key::Tab, Key::Right, Key::Right},
              "Level2",
              [this] { return component<LevelSelectionScript>("LevelSelectionController").selectedLevel == 1; }}},
            [] { Prefs::setInt("UnlockedLevel", 3); });
}

TEST_F(MenuFocusTest, TheFocusScrollsTheLevelStripAndALockedLevelAsksForItsDialog) {
  Prefs::setInt("UnlockedLevel", 9);
  start("Level Selection");
  press(Key::Down);
  press(Key::Up);  // from play to the strip
  while (focused() != "Level1") press(Key::Left);
  // Eight steps from Level1 end on Level9, the last one unlocked, whose index is 8. One more step
  // reaches Level10, the first locked one.
  for (int i = 0; i < 8; ++i) press(Key::Right);
  ASSERT_EQ(focused(), "Level9");
  const glm::vec2 at = screenPointOf(object("Level9"));
  EXPECT_GT(at.x, 0.0f);
  EXPECT_LT(at.x, 1280.0f) << "scrolled into view";
  press(Key::Return);
  // Forty frames are two thirds of a second at the fixture's 1/60 s a frame.
  engine.runFrames(40);  // the strip settles
  EXPECT_EQ(component<LevelSelectionScript>("LevelSelectionController").selectedLevel, 8);

  press(Key::Right);
  ASSERT_EQ(focused(), "Level10");
  press(Key::Space);
  ASSERT_TRUE(shown("LockDialog"));
  EXPECT_EQ(focused(), "LockOkButton");
  press(Key::Return);
  EXPECT_FALSE(shown("LockDialog"));
  EXPECT_EQ(focused(), "PlayButton") << "back where play starts";
}

TEST_F(MenuFocusTest, ResultsScreen) {
  // Returns a setup step that writes a finished run's values. The outcome is kept as a pointer,
  // which is fine for the string literals passed here.
  const auto lastRun = [](const char* outcome, int level, int unlocked, int rated) {
    return [=] {
      Prefs::setString("GameOver", outcome);
      Prefs::setInt("Level", level);
      Prefs::setInt("UnlockedLevel", unlocked);
      Prefs::setInt("RateUs", rated);
    };
  };
  const auto playsLevel = [this](int level) {
    return [this, level] { return sceneName() == "GamePlay" && Prefs::getInt("Level") == level; };
  };
  // One call per outcome, since a setup applies to all cases of its call. A completed level 2
  // starts on next, which stores 3; a run out of time starts on restart, which keeps 2.
  playCases("Game Over", {{{Key::Down}, "NextButton", playsLevel(3)}}, lastRun("LevelComplete", 2, 2, 0));
  playCases("Game Over",
            {{{Key::Down}, "RestartButton", playsLevel(2)},
             {{Key::Down, Key::Left}, "MainMenuButton", opens("Level Selection")}},
            lastRun("TimeUp", 2, 2, 0));
  playCases("Game Over",
            {{{Key::Down, Key::Left}, "MainMenuButton", opens("Level Selection")},
             {{Key::Down, Key::Left, Key::Left}, "AdPrivacyButton", [this] { return shown("TermsPanel"); }}},
            lastRun("over", 3, 5, 1));
  // Every fourth level asks to be rated, over the buttons.
  playCases("Game Over",
            {{{Key::Down}, "RateNoButton", [this] { return !shown("RateUs") && focused() == "NextButton"; }},
             {{Key::Down, Key::Left}, "RateYesButton", opensUrlStartingWith(gm::Settings::current().gameStorePage)}},
            lastRun("LevelComplete", 4, 4, 0));
}

}  // namespace
