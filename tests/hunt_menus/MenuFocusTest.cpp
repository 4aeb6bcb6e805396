// The hunt game's menu and its gameplay panels played with a gamepad and the
// keyboard: the key events a controller's source sends move the focus, and A
// presses the focused button.
#include <memory>
#include <string>
#include <vector>

#include "hunt/GameController.h"
#include "hunt/LevelProgress.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/KeyNames.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Settings.h"
#include "scenes/focus/FocusRing.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

namespace {

using gm::Key;

// In drawing order, bottom first: topPanel keeps the last one shown, so a panel listed too early
// would lose to one it covers.
const char* const kPanels[] = {"MenuPanel",  "SettingPanel", "LevelSelectionPanel", "QuitPanel",
                               "StorePanel", "LoadingPanel", "DailyRewardPanel",    "WatchVideoAdPanel"};

class HuntMenuFocusTest : public HuntSceneTest {
 protected:
  // Empty moves press A where the focus already is, which checks the button a newly opened panel
  // starts on.
  struct Step {
    std::vector<Key> moves;
    const char* focused;  // the button A goes down on
    const char* panel;    // the panel on top afterwards
  };

  void SetUp() override {
    HuntSceneTest::SetUp();
    gm::Application::setUrlOpener(opener);
  }
  void TearDown() override {
    // The opener is set through a static call, so it would stay in place for the tests after this
    // one.
    gm::Application::setUrlOpener(nullptr);
    HuntSceneTest::TearDown();
  }
  // Down and up go in separate frames, since pushed events apply at the start of the next one; a
  // press therefore takes two frames.
  void press(Key k) {
    send(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyDown, .key = k});
    engine.step();
    send(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyUp, .key = k});
    engine.step();
  }
  // Empty when nothing has the focus or its object is gone. Both the menu and the gameplay scene
  // have a MenuFocus object, so this works in either.
  std::string focused() {
    const gm::FocusNavigator::Target* target = component<gm::FocusNavigator>("MenuFocus").focusedTarget();
    return target != nullptr && target->object ? target->object->name() : "";
  }
  bool ringShownOn(const std::string& button) {
    gm::Transform* ring = object(button).transform().find(FocusRing::kName);
    return ring != nullptr && ring->sceneObject().activeInHierarchy();
  }
  // The shown panel drawn last: the one on top.
  std::string topPanel() {
    std::string top;
    for (const char* panel : kPanels) {
      if (shown(panel)) top = panel;
    }
    return top;
  }
  // One step after the other on the same menu.
  void walk(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      std::string trail;
      for (const Key k : s.moves) {
        press(k);
        trail += std::string(gm::keyName(k)) + " ";
      }
      ASSERT_EQ(focused(), s.focused) << trail;
      EXPECT_TRUE(ringShownOn(s.focused)) << s.focused;
      press(Key::GamepadA);
      EXPECT_EQ(topPanel(), s.panel) << trail << "then A on " << s.focused;
    }
  }

  std::shared_ptr<gm::RecordingUrlOpener> opener = std::make_shared<gm::RecordingUrlOpener>();
};

TEST_F(HuntMenuFocusTest, EveryPanelOfTheMenuIsPlayedWithTheFocus) {
  openMenu();
  walk({{{Key::DpadDown}, "PlayButton", "LevelSelectionPanel"},  // the first steer shows where play starts
        {{Key::DpadLeft}, "LevelBack", "MenuPanel"},             // an opened panel starts on its way on
        {{Key::DpadDown}, "StoreButton", "StorePanel"},
        {{Key::Up, Key::Up}, "StoreBack", "MenuPanel"},
        {{Key::Down, Key::Right}, "SettingButton", "SettingPanel"},
        {{}, "Musicbtn", "SettingPanel"},
        {{Key::Up, Key::Up, Key::Up}, "SettingBack", "MenuPanel"},  // Back in the top-left corner
        {{Key::Down, Key::Down, Key::Down}, "QuitButton", "QuitPanel"},
        {{}, "NoButton", "MenuPanel"}});
  EXPECT_EQ(gm::PreferenceStore::getInt("IsMusicAuio"), 0) << "A on the music switch turned the music off";
  // These two buttons open links and leave the menu on top; the recorder keeps the addresses in
  // the order pressed.
  walk({{{Key::Down, Key::Down}, "MoreGamesButton", "MenuPanel"}, {{Key::Right}, "PrivacyButton", "MenuPanel"}});
  EXPECT_EQ(opener->opened(),
            (std::vector<std::string>{gm::Settings::current().moreGamesUrl, gm::Settings::current().privacyPolicyUrl}));
  press(Key::Escape);
  ASSERT_EQ(topPanel(), "QuitPanel") << "the back key asks to quit";
  EXPECT_EQ(focused(), "NoButton");
  // No has the focus at first, so quitting takes a step to the left before Return, which presses
  // as A does.
  press(Key::Left);
  press(Key::Return);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(HuntMenuFocusTest, TheFocusScrollsTheLevelRowAndALockedLevelOffersAVideo) {
  gm::PreferenceStore::setInt("UnlockLevel", 8);
  openMenu();
  press(Key::Down);
  press(Key::Return);
  ASSERT_EQ(focused(), "LevelNext");
  // Up enters the level row at a button the test does not rely on. Going left to level 1 gives a
  // known start, and seven steps right make 1 + 7 = 8.
  press(Key::Up);
  while (focused() != "Level1") press(Key::Left);
  for (int i = 0; i < 7; ++i) press(Key::Right);
  ASSERT_EQ(focused(), "Level8");
  const gm::Rect drawn = component<gm::RectTransform>("Level8").screenRect();
  EXPECT_GE(drawn.x, 0.0f);
  EXPECT_LE(drawn.xMax(), static_cast<float>(gm::Screen::width())) << "scrolled into view";
  press(Key::Return);
  EXPECT_EQ(Kelvo::LevelProgress::CurrentLevel(), 8);

  // One further right is level 9, the first locked one with 8 unlocked.
  press(Key::Right);
  press(Key::GamepadA);
  ASSERT_EQ(topPanel(), "WatchVideoAdPanel") << "a locked level offers a video";
  EXPECT_EQ(focused(), "WatchVideo");
  press(Key::Right);
  press(Key::GamepadA);
  EXPECT_EQ(topPanel(), "LevelSelectionPanel") << "Cancel";
  ASSERT_EQ(focused(), "LevelNext") << "the panel's way on";
  press(Key::GamepadA);
  EXPECT_EQ(topPanel(), "LoadingPanel");
  runSeconds(4.5f);
  EXPECT_EQ(sceneName(), "GamePlay");
}

TEST_F(HuntMenuFocusTest, TheDailyRewardStartsOnClaim) {
  openMenu(false);
  // This first steer only brings up the focus, so the step below has no moves and presses A at
  // once.
  press(Key::DpadDown);
  walk({{{}, "ClaimButton", "MenuPanel"}});
  EXPECT_EQ(focused(), "PlayButton");
}

TEST_F(HuntMenuFocusTest, TheGamePlayPanelsTakeTheFocusAndTheHudButtonsDoNot) {
  // The scene is loaded without the menu, which would otherwise have stored the selected level.
  gm::PreferenceStore::setInt("CurrentLevel", 1);
  open("GamePlay");
  press(Key::DpadDown);
  ASSERT_EQ(focused(), "OK") << "the objective panel over the start";
  press(Key::GamepadA);
  EXPECT_FALSE(shown("Objective Panel"));
  press(Key::DpadDown);
  EXPECT_EQ(focused(), "") << "in play the attack and pause buttons take no focus";
  press(Key::GamepadB);
  ASSERT_TRUE(shown("PausePanel")) << "B pauses, as the back key does";
  EXPECT_EQ(focused(), "Resume");
  press(Key::DpadDown);
  EXPECT_EQ(focused(), "PauseRestart");
  // Right and up lead from PauseRestart back to Resume, so the A that follows closes the panel and
  // time runs again.
  press(Key::DpadRight);
  press(Key::DpadUp);
  press(Key::GamepadA);
  EXPECT_FALSE(shown("PausePanel")) << "resumed";
  EXPECT_EQ(gm::Time::timeScale(), 1.0f);
  // Start pauses too, and from Resume right then down ends on PauseHome.
  press(Key::GamepadStart);
  press(Key::Right);
  press(Key::Down);
  EXPECT_EQ(focused(), "PauseHome");
  press(Key::Return);
  runSeconds(6.0f);
  EXPECT_EQ(sceneName(), "Menu");
}

}  // namespace
