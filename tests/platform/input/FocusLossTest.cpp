/*
 * Holds a finger, a mouse button and a key down, takes the focus away, and checks that each is
 * released for exactly one frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

using namespace gm;

namespace {

TEST(FocusLossTest, NextFrameShowsEveryHeldControlLettingGo) {
  Engine engine(EngineConfig{.installRuntimeSystems = false});
  InputState& input = engine.input();
  input.push(InputEvent{.kind = InputEvent::Kind::FingerDown, .fingerId = 3, .position = {100, 50}});
  input.push(InputEvent{.kind = InputEvent::Kind::MouseDown, .position = {10, 10}, .button = 0});
  input.push(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key::W});
  // Pushed events reach the Input queries only through a step.
  engine.step();
  ASSERT_EQ(Input::touchCount(), 1);
  ASSERT_TRUE(Input::getKey(Key::W));

  engine.setFocus(false);
  engine.step();
  // The touch stays listed for one more frame, marked Canceled at its last position, so code that
  // follows it gets to see it end.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::getTouch(0).position, glm::vec2(100, 50));
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_TRUE(Input::getKeyUp(Key::W));
  EXPECT_FALSE(Input::getKey(Key::W));
  EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);

  // The release marks last a single frame: now the touch is gone and the key no longer counts as
  // just let go.
  engine.step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::getKeyUp(Key::W));
}

}  // namespace
