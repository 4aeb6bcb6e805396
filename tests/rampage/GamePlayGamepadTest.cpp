// The gameplay scene played with the keyboard's back key and with a gamepad:
// the events the window's SDL source makes of a controller reach the same
// controls a finger does.
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "rampage/DialogButton.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage/JoyStick.h"
#include "state/ObjectivesState.h"
#include "tests/rampage/GamePlaySceneFixture.h"
#include "tests/support/KeyPress.h"

using namespace rampage;

namespace {

// Runs the loaded scene of the base fixture and feeds it key and stick events in place of a
// finger.
class GamePlayGamepadTest : public GamePlaySceneTest {
 protected:
  void SetUp() override {
    GamePlaySceneTest::SetUp();
    ObjectivesState::objective_chek = 1;  // play has started
  }
  void press(gm::Key key) { gm::test::pressKey(engine, key); }
  // Queues one stick event and runs one frame, so the result can be read as soon as it returns.
  // The input stays at this value until another call changes it, which is why tests end a push
  // with a call at (0, 0).
  void stick(glm::vec2 at) {
    engine.input().push(gm::InputEvent{.kind = gm::InputEvent::Kind::GamepadStick, .stick = at});
    engine.step();
  }
  GamePlay& game() { return component<GamePlay>("GamePlay"); }
};

TEST_F(GamePlayGamepadTest, TheBackKeyStartAndBPauseAndResumeAsThePauseButtonDoes) {
  struct Case {
    gm::Key pause;
    gm::Key resume;
  };
  // Each pair must end resumed, because the next one starts from running play. Start appears in
  // both roles: it pauses in the second pair and resumes in the third.
  for (const Case c : {Case{gm::Key::Escape, gm::Key::Escape}, Case{gm::Key::GamepadStart, gm::Key::GamepadB},
                       Case{gm::Key::GamepadBack, gm::Key::GamepadStart}}) {
    press(c.pause);
    EXPECT_TRUE(game().isGamePaused()) << gm::keyName(c.pause);
    EXPECT_TRUE(game().pauseDialouge->activeSelf());
    EXPECT_FALSE(component<JoyStick>("JoyStick").joystickEnabled);
    press(c.resume);
    EXPECT_FALSE(game().isGamePaused()) << gm::keyName(c.resume);
    EXPECT_FALSE(game().pauseDialouge->activeSelf());
  }
}

TEST_F(GamePlayGamepadTest, TheLeftStickPushesTheJoystickAsTheKeysDo) {
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  JoyStick& knob = component<JoyStick>("JoyStick");
  stick({0.0f, 1.0f});
  EXPECT_NEAR(knob.GetPosition().y, 1.0f, 1e-3f);
  EXPECT_NEAR(knob.GetPosition().x, 0.0f, 1e-3f);
  // Half a push to the left must give half a knob radius, so the output follows the stick in
  // proportion and does not jump to full.
  stick({-0.5f, 0.0f});
  EXPECT_NEAR(knob.GetPosition().x, -0.5f, 1e-3f);
  stick({0.0f, 0.0f});
  EXPECT_NEAR(glm::length(knob.GetPosition()), 0.0f, 1e-4f) << "a released stick lets the knob go home";
  EXPECT_FLOAT_EQ(gm::Input::getAxis("Vertical"), 0.0f);
}

TEST_F(GamePlayGamepadTest, AJumpsAndXOrYBeatTheChest) {
  engine.runFrames(5);
  // Only the key down is sent and only one frame runs, so the upward speed is read before the fall
  // has worn it away.
  engine.input().push(gm::InputEvent{.kind = gm::InputEvent::Kind::KeyDown, .key = gm::Key::GamepadA});
  engine.step();
  EXPECT_GT(component<Gorrila>("Gorilla Player").moveDirection.y, 0.0f) << "A jumps";
  press(gm::Key::GamepadY);
  EXPECT_TRUE(object("Gorilla").getComponent<gm::Animation>()->isPlaying("Fight Idle 01")) << "Y beats the chest";
  EXPECT_TRUE(component<gm::Camera>("CloseUp Camera").enabled());
}

// The focus index goes -1, 0, 1 with the pad, back to 0 with the stick, and A then acts on
// whatever has the focus.
TEST_F(GamePlayGamepadTest, OnThePauseDialogTheDpadMovesAFocusThatAPresses) {
  press(gm::Key::GamepadStart);
  auto& focus = component<gm::FocusNavigator>("PauseDialog");
  EXPECT_EQ(focus.focusedIndex(), -1) << "nothing is focused before the player steers";
  press(gm::Key::DpadDown);
  EXPECT_EQ(focus.focusedIndex(), 0) << "the first steer shows the focus on the first button";
  DialogButton& resume = component<DialogButton>("ResumeButton");
  EXPECT_EQ(resume.render->sprite, resume.texture2) << "the focused button shows its pressed look";
  press(gm::Key::DpadDown);
  EXPECT_EQ(focus.focusedIndex(), 1);
  // Up from index 1 gives 0. The centred event that follows ends the push and must not move the
  // focus again.
  stick({0.0f, 0.9f});
  stick({0.0f, 0.0f});
  EXPECT_EQ(focus.focusedIndex(), 0) << "the stick steps the focus once per push";
  EXPECT_EQ(resume.render->sprite, resume.texture2);
  press(gm::Key::GamepadA);
  EXPECT_FALSE(game().isGamePaused()) << "A pressed the focused resume button";
  // texture1 is the normal look and texture2 the pressed one, so closing the dialog has to undo
  // the highlight.
  EXPECT_EQ(resume.render->sprite, resume.texture1) << "a hidden menu shows no focus";
}

}  // namespace
