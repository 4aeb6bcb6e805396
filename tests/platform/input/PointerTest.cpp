/*
 * Feeds finger and mouse events to InputState frame by frame and checks which of them drives the
 * single pointer, and when it counts as released.
 */
#include <gtest/gtest.h>

#include "platform/input/InputState.h"

namespace gm {
namespace {

using Kind = InputEvent::Kind;

class PointerTest : public ::testing::Test {
 protected:
  // Events given together land in the same frame, and an empty list is a frame in which nothing
  // new happens.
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
  // Finger 3 went down first, so it takes the pointer from the mouse and finger 4 has to wait.
  frame({finger(Kind::FingerDown, 3, {300, 40}), finger(Kind::FingerDown, 4, {500, 50})});
  EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 40));
  frame({finger(Kind::FingerUp, 3, {300, 40})});
  EXPECT_TRUE(input.pointerReleased()) << "the first finger lifting is a release";
  EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 40)) << "where it lifted, for the ray of that frame";
  // The lifted finger keeps the pointer for its last frame. Only now does finger 4 take over.
  frame({});
  EXPECT_FALSE(input.pointerReleased());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(500, 50));
}

TEST_F(PointerTest, OnlyTheLeftButtonOrTheFirstFingerRelease) {
  // Button 1 is not the left one, and finger 2 comes second, so neither release in the next frame
  // counts.
  frame({mouse(Kind::MouseDown, {5, 5}, 1), finger(Kind::FingerDown, 1, {1, 1}), finger(Kind::FingerDown, 2, {2, 2})});
  frame({mouse(Kind::MouseUp, {5, 5}, 1), finger(Kind::FingerUp, 2, {2, 2})});
  EXPECT_FALSE(input.pointerReleased());
  // Finger 1 is still down, yet the left button's release counts all the same.
  frame({mouse(Kind::MouseDown, {5, 5})});
  EXPECT_FALSE(input.pointerReleased());
  frame({mouse(Kind::MouseUp, {6, 6})});
  EXPECT_TRUE(input.pointerReleased());
}

}  // namespace
}  // namespace gm
