/*
 * Feeds hand-made SDL events into an SdlInputSource and checks the engine events that come out.
 * The fixture tests fill in SDL_Event structs, pass them to handle(), then drain what was queued
 * through poll() and compare kinds, ids, keys and positions. The source remembers things between
 * events, such as which finger holds which id and the last stick reading, so the order of the
 * calls matters. The digit and dead zone tests need no source and call the static conversions
 * directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/input/SdlInputSource.h"

namespace {

class SdlInput : public ::testing::Test {
 protected:
  // A window of 640 x 360 points drawn at twice that, as on a high-DPI screen.
  void SetUp() override { source.setSurface({640, 360}, {1280, 720}); }

  // Polling empties the queue as well as copying it out, so each call returns only what was
  // handled since the last one.
  std::vector<gm::InputEvent> drain() {
    std::vector<gm::InputEvent> out;
    source.poll(0, out);
    return out;
  }
  // SDL gives finger positions as fractions of the window, with y growing downward; on the 1280 x
  // 720 surface an x of 0.6 comes out as 768 pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    source.handle(e);
  }
  // Only the type tells a press from a release here, as the event's state field stays zero.
  void key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    source.handle(e);
  }

  gm::SdlInputSource source;
};

// The point (100, 60) doubles to (200, 120) in pixels, then y is flipped against the 720 pixel
// height, giving 600.
TEST_F(SdlInput, MousePositionsArePixelsWithYUpFromTheBottom) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 60;
  source.handle(e);
  e.button.which = SDL_TOUCH_MOUSEID;  // a finger's copy: the finger events already carry it
  source.handle(e);
  const auto events = drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, gm::InputEvent::Kind::MouseDown);
  EXPECT_EQ(events[0].button, 0);
  EXPECT_FLOAT_EQ(events[0].position.x, 200.0f);
  EXPECT_FLOAT_EQ(events[0].position.y, 720.0f - 120.0f);
}

// Ids are small reusable slots, not SDL's own: 9001 takes 0, 42 takes 1, and 77 takes the 0 that
// 9001 gave up, while 42 keeps 1 throughout.
TEST_F(SdlInput, FingersBecomeTouchesWithTheLowestFreeIds) {
  finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
  finger(SDL_FINGERUP, 9001, 0.3f, 0.25f);
  finger(SDL_FINGERDOWN, 77, 0.75f, 1.0f);
  finger(SDL_FINGERMOTION, 42, 0.6f, 0.5f);
  finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f);  // never went down here: dropped
  const auto events = drain();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].fingerId, 0);
  EXPECT_EQ(events[1].fingerId, 1);
  // A lift is a move to the lift point, then the lift itself.
  EXPECT_EQ(events[2].kind, gm::InputEvent::Kind::FingerMove);
  EXPECT_EQ(events[2].fingerId, 0);
  EXPECT_FLOAT_EQ(events[2].position.x, 384.0f);
  EXPECT_EQ(events[3].kind, gm::InputEvent::Kind::FingerUp);
  EXPECT_EQ(events[3].fingerId, 0);
  EXPECT_EQ(events[4].fingerId, 0);  // the freed id is taken again
  EXPECT_FLOAT_EQ(events[4].position.x, 960.0f);
  // SDL's y of 1.0 is the bottom edge, which becomes 0 once y runs upward.
  EXPECT_FLOAT_EQ(events[4].position.y, 0.0f);
  EXPECT_EQ(events[5].kind, gm::InputEvent::Kind::FingerMove);
  EXPECT_EQ(events[5].fingerId, 1);
  EXPECT_FLOAT_EQ(events[5].position.x, 768.0f);
}

// The single event is the press queued before forgetFingers(), which neither discards waiting
// events nor adds a lift. After it, finger 3 counts as one that never went down, so its motion and
// lift are dropped.
TEST_F(SdlInput, ForgottenFingersNoLongerMove) {
  finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
  source.forgetFingers();
  finger(SDL_FINGERMOTION, 3, 0.6f, 0.5f);
  finger(SDL_FINGERUP, 3, 0.6f, 0.5f);
  EXPECT_EQ(drain().size(), 1u);
}

TEST_F(SdlInput, KeysMapToTheGameKeysAndRepeatsAreIgnored) {
  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  // Android's back button arrives as this scancode and shares the Escape key.
  key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  key(SDL_KEYDOWN, SDL_SCANCODE_W, 1);
  // The release is passed on although no press of Space came before it.
  key(SDL_KEYUP, SDL_SCANCODE_SPACE);
  key(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK);  // not a game key
  const auto events = drain();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].key, gm::Key::Escape);
  EXPECT_EQ(events[1].key, gm::Key::Escape);
  EXPECT_EQ(events[2].key, gm::Key::W);
  EXPECT_EQ(events[3].kind, gm::InputEvent::Kind::KeyUp);
  EXPECT_EQ(events[3].key, gm::Key::Space);
}

// SDL numbers the digit scancodes 1 to 9 and then 0, so a plain offset from Num0 would give wrong
// keys.
TEST(SdlKeys, DigitsFollowTheirFaces) {
  EXPECT_EQ(gm::SdlInputSource::keyFromScancode(SDL_SCANCODE_1), gm::Key::Num1);
  EXPECT_EQ(gm::SdlInputSource::keyFromScancode(SDL_SCANCODE_9), gm::Key::Num9);
  EXPECT_EQ(gm::SdlInputSource::keyFromScancode(SDL_SCANCODE_0), gm::Key::Num0);
  EXPECT_EQ(gm::SdlInputSource::keyFromScancode(SDL_SCANCODE_Z), gm::Key::Z);
  EXPECT_EQ(gm::SdlInputSource::keyFromScancode(SDL_SCANCODE_LEFT), gm::Key::Left);
}

TEST_F(SdlInput, ControllerButtonsBecomeGamepadKeysAndTheLeftStickAStickReading) {
  struct Case {
    SDL_GameControllerButton button;
    gm::Key key;
  };
  for (const Case c :
       {Case{SDL_CONTROLLER_BUTTON_A, gm::Key::GamepadA}, Case{SDL_CONTROLLER_BUTTON_B, gm::Key::GamepadB},
        Case{SDL_CONTROLLER_BUTTON_START, gm::Key::GamepadStart},
        Case{SDL_CONTROLLER_BUTTON_DPAD_UP, gm::Key::DpadUp}}) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(c.button);
    source.handle(e);
    const std::vector<gm::InputEvent> events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, gm::InputEvent::Kind::KeyDown);
    EXPECT_EQ(events[0].key, c.key);
  }
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32767;  // pushed away from the player: up
  source.handle(axis);
  const std::vector<gm::InputEvent> events = drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, gm::InputEvent::Kind::GamepadStick);
  EXPECT_NEAR(events[0].stick.y, 1.0f, 1e-4f);
  axis.caxis.value = -3000;  // resting a little off centre
  source.handle(axis);
  // The last reading was 1, so falling to zero is a change and is reported once.
  ASSERT_EQ(drain().size(), 1u) << "back inside the dead zone is a reading of zero";
  source.handle(axis);
  EXPECT_TRUE(drain().empty()) << "an unchanged reading says nothing";
}

// Stretching the travel left beyond the zone avoids a jump at its edge. With a zone of 0.2, 19660
// / 32767 is 0.6, and (0.6 - 0.2) / (1 - 0.2) = 0.5.
TEST(SdlStick, TheDeadZoneIsRemovedAndTheRestRescaledFromZero) {
  EXPECT_EQ(gm::SdlInputSource::stickFromRaw(3000, -3000), glm::vec2(0.0f));
  EXPECT_NEAR(gm::SdlInputSource::stickFromRaw(32767, 0).x, 1.0f, 1e-4f);
  EXPECT_NEAR(gm::SdlInputSource::stickFromRaw(0, 32767).y, -1.0f, 1e-4f) << "SDL's y grows downward";
  EXPECT_NEAR(gm::SdlInputSource::stickFromRaw(19660, 0).x, 0.5f, 1e-3f) << "60% of travel is half way past the zone";
}

}  // namespace
