// The joystick answers a finger anywhere inside its drawn ring, at a desktop
// window's shape and at a phone's, upright too, and the knob jumps under that finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/input_state/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "rampage/JoyStick.h"
#include "tests/support/RampageSceneFixture.h"

using namespace rampage;

namespace {

struct RingCase {
  glm::ivec2 window;
  glm::vec2 direction;  // unit length, y up
  float shareOfRing;    // how far out from the centre, over the ring's drawn radius
};

// Each case is a separate test, with the scene loaded afresh at that case's window size.
class JoystickRingTest : public RampageSceneTest, public ::testing::WithParamInterface<RingCase> {
 protected:
  void SetUp() override {
    RampageSceneTest::SetUp();
    // Set before the scene loads, so the HUD starts out at this shape and is not resized into it.
    gm::Screen::setResolution(GetParam().window.x, GetParam().window.y);
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    engine.runFrames(3);
  }
  void TearDown() override {
    RampageSceneTest::TearDown();
    // The resolution is static and would otherwise carry over into whichever test runs next.
    gm::Screen::reset();
  }
  // Queues one event and steps the engine once, so the stick has dealt with it on return. Down and
  // up share the id 4, which is how the release is matched to the touch.
  void finger(gm::InputEvent::Kind kind, glm::vec2 at) {
    gm::InputEvent event{kind};
    event.fingerId = 4;
    event.position = at;
    engine.input().push(event);
    engine.step();
  }
  // The same ring in two units: pixels for placing fingers, world units for comparing with the
  // stick's own radius.
  struct Ring {
    glm::vec2 centre;  // pixels
    float pixels;      // drawn radius
    float worldRadius;
  };
  // Projects two opposite corners of the base's bounds. Corners at x 100 and 300 give a centre of
  // 200 and a radius of 100; the radius is taken from the width alone.
  Ring ringOnScreen() {
    const auto& camera = component<gm::Camera>("HUDCamera");
    const gm::Bounds b = component<gm::Renderer>("JoystickBase").bounds();
    const glm::vec2 low(camera.worldToScreenPoint(b.min())), high(camera.worldToScreenPoint(b.max()));
    return {(low + high) * 0.5f, (high.x - low.x) * 0.5f, (b.max().x - b.min().x) * 0.5f};
  }
};

TEST_P(JoystickRingTest, AFingerInsideTheRingTakesTheKnobToItself) {
  const RingCase& c = GetParam();
  const Ring ring = ringOnScreen();
  JoyStick& stick = component<JoyStick>("JoyStick");
  finger(gm::InputEvent::Kind::FingerDown, ring.centre + c.direction * c.shareOfRing * ring.pixels);
  ASSERT_EQ(stick.fingerId, 4.0f) << "the touch takes the stick";

  // The knob sits under the finger, as far as its travel allows.
  const float expected = std::min(c.shareOfRing * ring.worldRadius / stick.radius, 1.0f);
  const glm::vec2 push(stick.GetPosition());
  EXPECT_NEAR(glm::length(push), expected, 0.02f);
  // Length and direction are checked apart, so a knob at full travel but pointing the wrong way
  // still fails.
  EXPECT_NEAR(glm::dot(glm::normalize(push), c.direction), 1.0f, 1e-3f) << "toward the finger";

  finger(gm::InputEvent::Kind::FingerUp, ring.centre);
  EXPECT_EQ(stick.GetPosition(), glm::vec3(0.0f));
  EXPECT_EQ(stick.fingerId, -1.0f);

  // The stick was released first, so an id of -1 here means this touch was refused. At 1.15 it
  // lands just beyond the drawn edge.
  finger(gm::InputEvent::Kind::FingerDown, ring.centre + c.direction * 1.15f * ring.pixels);
  EXPECT_EQ(stick.fingerId, -1.0f) << "a touch outside the ring leaves the stick alone";
  EXPECT_EQ(stick.GetPosition(), glm::vec3(0.0f));
}

// The slanted directions are built from 0.6 and 0.8, whose squares add up to 1. A direction of
// another length would move the finger off its stated share of the ring and upset the dot product
// check.
INSTANTIATE_TEST_SUITE_P(
    Windows, JoystickRingTest,
    ::testing::Values(RingCase{{1280, 720}, {1.0f, 0.0f}, 0.9f}, RingCase{{1280, 720}, {0.0f, 1.0f}, 0.9f},
                      RingCase{{1280, 720}, {-0.6f, -0.8f}, 0.5f}, RingCase{{844, 390}, {1.0f, 0.0f}, 0.9f},
                      RingCase{{844, 390}, {0.0f, -1.0f}, 0.9f}, RingCase{{844, 390}, {0.8f, 0.6f}, 0.5f},
                      RingCase{{390, 844}, {1.0f, 0.0f}, 0.9f}, RingCase{{390, 844}, {0.0f, 1.0f}, 0.9f},
                      RingCase{{720, 1280}, {-1.0f, 0.0f}, 0.9f}, RingCase{{720, 1280}, {0.6f, -0.8f}, 0.5f}));

}  // namespace
