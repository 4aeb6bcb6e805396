/*
 * Feeds made-up mouse and finger events to an InputState and checks which of them it reports as
 * the pointer, as touches and as mouse buttons. Each test goes frame by frame: frame() pushes
 * events and begins a frame, and the expectations after it read that frame. Buttons and fingers
 * stay down from one frame to the next until their up event, so the order of the frames matters.
 */
#include <gtest/gtest.h>

#include "platform/input_state/InputState.h"
#include "platform/services/Application.h"

namespace gm {
namespace {

using Kind = InputEvent::Kind;

class PointerTest : public ::testing::Test {
 protected:
  // The events go in before beginFrame, so the frame that begins is the one that shows them. An
  // empty list gives a frame with no news, in which one-frame states such as a release run out.
  void frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) input.push(e);
    input.beginFrame(++frameNumber);
  }
  static InputEvent finger(Kind kind, int id, glm::vec2 at) { return InputEvent{kind, id, at}; }
  static InputEvent mouse(Kind kind, glm::vec2 at, int button = 0) { return InputEvent{kind, 0, at, button}; }

  InputState input;
  int frameNumber = 0;
};

TEST_F(PointerTest, TheMouseIsThePointerUntilAFingerTouches) {
  frame({mouse(Kind::MouseMove, {10, 20})});
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 20));
  // Finger 3 touches first, so the pointer follows it and not finger 4 or the mouse.
  frame({finger(Kind::FingerDown, 3, {300, 40}), finger(Kind::FingerDown, 4, {500, 50})});
  EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 40));
  frame({finger(Kind::FingerUp, 3, {300, 40})});
  EXPECT_TRUE(input.pointerReleased()) << "the first finger lifting is a release";
  EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 40)) << "where it lifted, for the ray of that frame";
  // Only now, a frame after the lift, does the pointer pass to finger 4, which is still down.
  frame({});
  EXPECT_FALSE(input.pointerReleased());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(500, 50));
}

TEST_F(PointerTest, OnlyTheLeftButtonOrTheFirstFingerRelease) {
  frame({mouse(Kind::MouseDown, {5, 5}, 1), finger(Kind::FingerDown, 1, {1, 1}), finger(Kind::FingerDown, 2, {2, 2})});
  frame({mouse(Kind::MouseUp, {5, 5}, 1), finger(Kind::FingerUp, 2, {2, 2})});
  EXPECT_FALSE(input.pointerReleased());
  // Finger 1 is still down here, and the left button's release counts all the same.
  frame({mouse(Kind::MouseDown, {5, 5})});
  EXPECT_FALSE(input.pointerReleased());
  frame({mouse(Kind::MouseUp, {6, 6})});
  EXPECT_TRUE(input.pointerReleased());
}

// The phone platform: the left button is a finger while no touch is down, so a
// desktop browser can play the touch controls; with a finger down it stays a mouse.
TEST_F(PointerTest, OnAPhoneTheLeftButtonIsAFingerWhileNoTouchIsDown) {
  Application::setPlatform(RuntimePlatform::Phone);
  frame({mouse(Kind::MouseDown, {10, 20})});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->fingerId, InputState::kMouseFingerId);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Began);
  EXPECT_FALSE(input.mouseButton(0)) << "not a mouse press as well, or one click would press twice";
  frame({mouse(Kind::MouseMove, {30, 25})});
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Moved);
  // (30, 25) less the press at (10, 20).
  EXPECT_EQ(input.touch(0)->deltaPosition, glm::vec2(20, 5));
  frame({mouse(Kind::MouseUp, {32, 25})});
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(input.touch(0)->position, glm::vec2(32, 25)) << "lifts where the button went up";
  EXPECT_TRUE(input.pointerReleased());

  frame({finger(Kind::FingerDown, 0, {300, 40})});
  frame({mouse(Kind::MouseDown, {10, 20}), mouse(Kind::MouseDown, {10, 20}, 1)});
  EXPECT_EQ(input.touchCount(), 1) << "a finger is down: the mouse stays a mouse";
  EXPECT_TRUE(input.mouseButton(0));
  EXPECT_TRUE(input.mouseButton(1));
  // The finger lifts before the button, yet the release stays a mouse release because its press
  // was one.
  frame({finger(Kind::FingerUp, 0, {300, 40}), mouse(Kind::MouseUp, {10, 20})});
  EXPECT_TRUE(input.mouseButtonUp(0));

  frame({mouse(Kind::MouseDown, {50, 50})});
  input.releaseAll();  // focus lost while the mouse finger is down
  // releaseAll shows its effect in the next frame, so one must begin before the phase can be read.
  frame({});
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Canceled);
  frame({mouse(Kind::MouseUp, {50, 50})});
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.mouseButtonUp(0)) << "the cancelled finger's late release is nothing";
  // The platform is static and outlives the fixture; the next test needs the desktop.
  Application::setPlatform(RuntimePlatform::Desktop);
}

TEST_F(PointerTest, OnADesktopTheMouseIsNoFinger) {
  frame({mouse(Kind::MouseDown, {10, 20})});
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.mouseButton(0));
}

}  // namespace
}  // namespace gm
