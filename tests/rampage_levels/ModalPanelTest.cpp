// While the objectives panel or the pause dialog is up, no HUD button under
// it answers a finger or its key, and the joystick takes no touch; the
// dialog's own buttons still do.
#include <map>
#include <string>

#include "platform/input_state/InputEvent.h"
#include "platform/render/Camera.h"
#include "rampage/JoyStick.h"
#include "tests/rampage_levels/CareerSceneFixture.h"
#include "tests/support/KeyPress.h"

using namespace rampage;

namespace {

const char* const kHudButtons[] = {"JumpButton", "BeetAnimationButton", "PauseButton", "HelpButton"};

// Starts each test on level 1 with the objectives panel up and counts clicks by button name. An
// entry in clicks appears only when a button answers, so an empty map means that none of the
// buttons listened to did.
class ModalPanelTest : public CareerSceneTest {
 protected:
  void SetUp() override {
    CareerSceneTest::SetUp();
    startLevel(1);
    for (const char* name : kHudButtons) {
      // HelpButton cannot be found until play is pressed, so it gets no listener here and the
      // tests add one later. Looking it up without this check would dereference null.
      auto* button = engine.find(name) ? engine.find(name)->getComponent<DialogButton>() : nullptr;
      if (button != nullptr) listen(name, *button);
    }
  }
  void listen(const std::string& name, DialogButton& button) {
    ids_.emplace_back(&button, button.TouchDown_Click_Event.add([this, name](gm::SceneObject&) { ++clicks[name]; }));
  }
  void TearDown() override {
    // The listeners capture this fixture and the loop uses the stored button pointers, so they are
    // removed before the base class takes its scene down.
    for (auto& [button, id] : ids_) button->TouchDown_Click_Event.remove(id);
    CareerSceneTest::TearDown();
  }
  glm::vec2 screenPointOf(const std::string& name) {
    const auto& camera = component<gm::Camera>("HUDCamera");
    return glm::vec2(camera.worldToScreenPoint(object(name).transform().position()));
  }
  void tap(glm::vec2 at) {
    // Each event gets a frame of its own, so the press is handled before the release and a tap
    // takes two frames.
    for (auto kind : {gm::InputEvent::Kind::FingerDown, gm::InputEvent::Kind::FingerUp}) {
      gm::InputEvent event{kind};
      event.fingerId = 3;
      event.position = at;
      engine.input().push(event);
      engine.step();
    }
  }
  // Taps every HUD button that shows and presses the keys of those that have them.
  void tryEveryHudButton() {
    for (const char* name : kHudButtons) {
      // Buttons that are not showing are not found and so are skipped, as there is no position to
      // tap.
      if (engine.find(name) != nullptr) tap(screenPointOf(name));
    }
    gm::test::pressKey(engine, gm::Key::B);
    gm::test::pressKey(engine, gm::Key::GamepadX);
  }

  std::map<std::string, int> clicks;

 private:
  std::vector<std::pair<DialogButton*, gm::Event<gm::SceneObject&>::ListenerId>> ids_;
};

TEST_F(ModalPanelTest, NoHudButtonOrTheStickAnswersUnderTheObjectivesPanel) {
  ASSERT_TRUE(dialog->activeSelf());
  tryEveryHudButton();
  // The message is evaluated only when the check fails, so begin() is not dereferenced on an empty
  // map.
  EXPECT_TRUE(clicks.empty()) << clicks.begin()->first << " answered under the panel";
  EXPECT_TRUE(dialog->activeSelf());

  component<JoyStick>("JoyStick").joystickEnabled = true;  // even a stick left on takes no touch there
  tap(screenPointOf("JoyStick"));
  EXPECT_EQ(component<JoyStick>("JoyStick").fingerId, -1.0f);

  tap(screenPointOf("PlayButton"));
  EXPECT_FALSE(dialog->activeSelf()) << "the panel's own button answers";
  listen("HelpButton", component<DialogButton>("HelpButton"));
  tap(screenPointOf("BeetAnimationButton"));
  EXPECT_EQ(clicks["BeetAnimationButton"], 1) << "with the panel gone the HUD answers again";
}

TEST_F(ModalPanelTest, TheHelpPanelAndThePauseDialogBlockTheHudToo) {
  tap(screenPointOf("PlayButton"));
  listen("HelpButton", component<DialogButton>("HelpButton"));
  tap(screenPointOf("HelpButton"));
  ASSERT_TRUE(dialog->activeSelf()) << "help shows the objectives again";
  // The tap that opened help was itself counted, so the map is emptied before the buttons under
  // the panel are tried.
  clicks.clear();
  tryEveryHudButton();
  EXPECT_TRUE(clicks.empty()) << clicks.begin()->first << " answered under the help panel";
  tap(screenPointOf("PlayButton"));
  ASSERT_FALSE(dialog->activeSelf());

  tap(screenPointOf("PauseButton"));
  ASSERT_TRUE(gamePlay().isGamePaused());
  // Cleared again because the tap on PauseButton, made while the HUD was free, has been counted.
  clicks.clear();
  tryEveryHudButton();
  EXPECT_TRUE(clicks.empty()) << clicks.begin()->first << " answered under the pause dialog";
  tap(screenPointOf("ResumeButton"));
  EXPECT_FALSE(gamePlay().isGamePaused());
}

}  // namespace
