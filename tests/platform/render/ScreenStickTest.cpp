/*
 * Checks how a finger dragged on an on-screen stick turns into input axes, and how keys combine
 * with them. Finger and key events are pushed into the engine's input and take effect in the step
 * that follows, after which the axes and the knob are read. The last test uses the named axis
 * store alone, without an engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input_state/InputEvent.h"
#include "platform/input_state/ScreenAxes.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/ScreenStick.h"
#include "platform/render/ui/UiImage.h"
#include "platform/services/Screen.h"

using namespace gm;

namespace {

// A stick of radius 50 centred at (200, 200) on a constant-size canvas.
class ScreenStickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::reset();
    engine.system<RenderSystem>().uiEvents().setPointerInput(PointerInput::Touches);
    SceneObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& base = engine.createObject("Stick", &canvas.transform());
    // Anchored at the canvas's lower left corner, so the position is also the centre's pixel. The
    // image reaches 80 pixels from there, further than the stick's radius of 50.
    base.addComponent<RectTransform>().place({0, 0}, {200, 200}, {160, 160});
    base.addComponent<UiImage>();
    SceneObject& knob = engine.createObject("Knob", &base.transform());
    knob.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {40, 40});
    stick = &base.addComponent<ScreenStick>([&](ScreenStick& s) {
      s.knob = knob.getComponent<RectTransform>();
      s.radius = 50.0f;
    });
    engine.step();
  }
  void TearDown() override { Screen::reset(); }
  void finger(InputEvent::Kind kind, glm::vec2 at) {
    engine.input().push(InputEvent{.kind = kind, .fingerId = 1, .position = at});
    engine.step();
  }
  glm::vec2 axes() { return {engine.input().axis("Horizontal"), engine.input().axis("Vertical")}; }
  glm::vec2 knobAt() { return engine.find("Knob")->getComponent<RectTransform>()->anchoredPosition; }

  Engine engine;
  ScreenStick* stick = nullptr;
};

TEST_F(ScreenStickTest, ADraggedFingerFeedsTheAxesUpToTheRadiusAndLettingGoCentresThem) {
  struct Case {
    glm::vec2 finger;
    glm::vec2 axes;
    glm::vec2 knob;
  };
  // With a radius of 50, a finger 25 pixels to the right gives 25 / 50 = 0.5, and one 50 pixels
  // down gives -1. At 200 pixels out the axis stops at 1 and the knob at 50. At {2, 1} the axes
  // read zero, yet the knob still follows the finger.
  const Case cases[] = {{{225, 200}, {0.5f, 0.0f}, {25, 0}},
                        {{200, 150}, {0.0f, -1.0f}, {0, -50}},
                        {{400, 200}, {1.0f, 0.0f}, {50, 0}},  // beyond the rim: a full push
                        {{202, 201}, {0.0f, 0.0f}, {2, 1}}};  // inside the dead zone
  // One press at the centre starts a single hold, and the cases are moves of that same finger.
  finger(InputEvent::Kind::FingerDown, {200, 200});
  for (const Case& c : cases) {
    finger(InputEvent::Kind::FingerMove, c.finger);
    EXPECT_NEAR(axes().x, c.axes.x, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(axes().y, c.axes.y, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(knobAt().x, c.knob.x, 1e-3f);
    EXPECT_NEAR(knobAt().y, c.knob.y, 1e-3f);
  }
  // 40 right and 40 up is about 56.6 from the centre, so the finger is past the rim when it lets
  // go.
  finger(InputEvent::Kind::FingerMove, {240, 240});
  EXPECT_TRUE(stick->isHeld());
  finger(InputEvent::Kind::FingerUp, {240, 240});
  EXPECT_EQ(axes(), glm::vec2(0.0f));
  EXPECT_EQ(knobAt(), glm::vec2(0.0f));
  EXPECT_FALSE(stick->isHeld());
}

TEST_F(ScreenStickTest, KeysAddToTheStickWithinMinusOneToOne) {
  finger(InputEvent::Kind::FingerDown, {200, 200});
  finger(InputEvent::Kind::FingerMove, {225, 200});
  // The finger already gives 0.5 and the key adds 1; the sum of 1.5 is held at 1.
  engine.input().push(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key::D});
  engine.step();
  EXPECT_FLOAT_EQ(axes().x, 1.0f);
  // One key goes up and the other down before the same step, so only A counts there: 0.5 - 1 =
  // -0.5.
  engine.input().push(InputEvent{.kind = InputEvent::Kind::KeyUp, .key = Key::D});
  engine.input().push(InputEvent{.kind = InputEvent::Kind::KeyDown, .key = Key::A});
  engine.step();
  EXPECT_FLOAT_EQ(axes().x, -0.5f);
}

TEST_F(ScreenStickTest, ADisabledStickLetsGoOfItsAxes) {
  finger(InputEvent::Kind::FingerDown, {200, 200});
  finger(InputEvent::Kind::FingerMove, {200, 250});
  EXPECT_FLOAT_EQ(axes().y, 1.0f);
  // No step follows, so disabling must clear the axes by itself, even with the finger still down.
  stick->setEnabled(false);
  EXPECT_EQ(axes(), glm::vec2(0.0f));
}

TEST(ScreenAxes, KeepsEightNamesClampsValuesAndRefusesANinth) {
  ScreenAxes axes;
  // The values run from -7 to 7 in steps of 2. Axis0 gets -7 and is clamped to -1, while Axis4
  // gets 2 * 4 - 7 = 1, just on the limit.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(axes.set("Axis" + std::to_string(i), 2.0f * static_cast<float>(i) - 7.0f));
  EXPECT_FALSE(axes.set("Axis8", 0.5f));
  EXPECT_FLOAT_EQ(axes.value("Axis0"), -1.0f);
  EXPECT_FLOAT_EQ(axes.value("Axis4"), 1.0f);
  EXPECT_FLOAT_EQ(axes.value("Axis8"), 0.0f);
  axes.clear();
  EXPECT_FLOAT_EQ(axes.value("Axis7"), 0.0f);
}

}  // namespace
