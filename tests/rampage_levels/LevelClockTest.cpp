/*
 * Steps an engine at sixty frames a second and compares what the clock formatter, the screen
 * scaling helpers, the time bar and the stopwatch report with values worked out by hand. The bar
 * is checked through its drawing: onGui appends its items to a vector in the order back, bar,
 * clock, and the tests read their rectangles. Screen resolution and registered textures are global
 * state, so a test that sets them also resets them. Both timers need a start call before they
 * measure anything, and paused time does not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/render/gui/Gui.h"
#include "platform/services/Screen.h"
#include "rampage_levels/ClockText.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/Timer.h"
#include "rampage_levels/Utils.h"
#include "tests/support/SceneSteps.h"

using namespace rampage;

namespace {

// Fractions are cut off, not rounded, so 59.99 reads 0:59. Hours appear from 3600 seconds: 3700 is
// 1 hour, 1 minute and 40 seconds, while 2000 stays in minutes as 33:20. Negative time reads as
// zero.
TEST(ClockTextTest, ReadsAsAClockWithZeroPaddedSeconds) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{150.0f, "2:30"},     {125.0f, "2:05"}, {61.0f, "1:01"},    {60.0f, "1:00"},
               {59.99f, "0:59"},     {45.7f, "0:45"},  {2000.0f, "33:20"}, {3700.0f, "1:01:40"},
               {3600.0f, "1:00:00"}, {0.0f, "0:00"},   {-3.0f, "0:00"}};
  ClockText::Buffer buffer{};
  for (const auto& c : cases) EXPECT_EQ(ClockText::format(c.seconds, buffer), c.shown) << c.seconds;
}

TEST(UtilsTest, ScalesFromTheReferenceScreen) {
  gm::Screen::setResolution(1280, 720);
  EXPECT_FLOAT_EQ(Utils::getX(960.0f), 1280.0f);
  EXPECT_FLOAT_EQ(Utils::getY(320.0f), 360.0f);
  EXPECT_FLOAT_EQ(Utils::percX(480.0f), 640.0f);
  // The factor is the screen's aspect ratio over the reference's: (1280 / 720) / (960 / 640) is
  // about 1.185, so 3 becomes about 3.56.
  EXPECT_FLOAT_EQ(Utils::getMultiObjPosX(3.0f), 3.0f * 640.0f / 960.0f * 1280.0f / 720.0f);
  gm::Screen::reset();
}

void expectNear(const gm::Rect& actual, const gm::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A scene clock and a time bar with textures of known sizes.
class TimeBarTest : public ::testing::Test {
 protected:
  // Before the bar is made: it loads its textures when created.
  static bool registerTextures() {
    gm::Screen::setResolution(960, 640);  // reference pixels are screen pixels
    gm::Resources::clear();
    gm::Resources::registerTexture("GamePlay/timebar", gm::Texture::solid("bar", 300, 20, gm::Color::white()));
    gm::Resources::registerTexture("GamePlay/timebar_back", gm::Texture::solid("back", 310, 40, gm::Color::white()));
    gm::Resources::registerTexture("GamePlay/timebar_clock", gm::Texture::solid("clock", 60, 60, gm::Color::white()));
    return true;
  }
  void TearDown() override {
    gm::Resources::clear();
    gm::Screen::reset();
  }
  // The bar's drawn rectangle this frame.
  gm::Rect drawnBar() {
    std::vector<gm::GuiItem> items;
    gm::Gui gui(items, {});
    bar.onGui(gui);
    EXPECT_EQ(items.size(), 3u);
    for (const gm::GuiItem& item : items) EXPECT_EQ(item.depth, GameTimer::kGuiDepth);
    // The size check above does not stop the test, so the bar at index 1 is read only when all
    // three items are there.
    return items.size() == 3 ? items[1].rect : gm::Rect{};
  }
  void runSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }

  // Members are initialised in the order they are declared, so this must stay above engine and
  // bar. The bool only gives the call a place in that order.
  bool texturesReady = registerTextures();
  gm::Engine engine{gm::EngineConfig{}};
  GameTimer& bar = engine.createObject("TimeBar").addComponent<GameTimer>();
};

TEST_F(TimeBarTest, ANeverStartedBarIsDrawnAtFullWidthBetweenItsBackAndClock) {
  std::vector<gm::GuiItem> items;
  gm::Gui gui(items, {});
  runSeconds(3.0f);
  bar.onGui(gui);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].texture->name(), "back");
  // Widths match the textures, but the back is drawn 38 high from a 40 pixel texture, and the
  // clock below 54 high from a 60 pixel one.
  expectNear(items[0].rect, {520.0f, 20.0f, 310.0f, 38.0f});
  expectNear(items[1].rect, {525.0f, 25.0f, 300.0f, 20.0f});
  EXPECT_EQ(items[2].texture->name(), "clock");
  expectNear(items[2].rect, {445.0f, 0.0f, 60.0f, 54.0f});
}

// Wider screens stretch the reference as the screen does; narrower ones
// (portrait) scale heights no more than widths, so the bar keeps its shape
// in the top band. The bar follows a resize, as the rest of the HUD does.
TEST_F(TimeBarTest, FitsTheScreenItIsDrawnOnAndKeepsItsShapeOnNarrowOnes) {
  const struct {
    int width, height;
    // On 720 x 1280 the height alone would give 1280 / 640 = 2, so down is held to the 0.75 of the
    // width. On 1000 x 700 it is held to 1.042 instead of 1.094.
    float across, down;  // screen pixels per reference pixel
  } cases[] = {{1280, 720, 1280.0f / 960.0f, 720.0f / 640.0f},
               {1920, 1080, 2.0f, 1080.0f / 640.0f},
               {720, 1280, 0.75f, 0.75f},
               {1000, 700, 1000.0f / 960.0f, 1000.0f / 960.0f}};
  for (const auto& c : cases) {
    gm::Screen::setResolution(c.width, c.height);
    std::vector<gm::GuiItem> items;
    gm::Gui gui(items, {});
    bar.onGui(gui);
    ASSERT_EQ(items.size(), 3u);
    const float x = c.across, y = c.down;
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    expectNear(items[0].rect, {520.0f * x, 20.0f * y, 310.0f * x, 38.0f * y});
    // The bar's height follows the width scale, unlike its top edge and the other two heights: on
    // 1280 x 720 it is 20 * 1.333 = 26.7 high, at 25 * 1.125 = 28.1 from the top.
    expectNear(items[1].rect, {525.0f * x, 25.0f * y, 300.0f * x, 20.0f * x});
    expectNear(items[2].rect, {445.0f * x, 0.0f, 60.0f * x, 54.0f * y});
    EXPECT_LE(items[0].rect.x + items[0].rect.width, static_cast<float>(c.width)) << "inside the screen";
  }
}

TEST_F(TimeBarTest, AStartedBarShrinksLinearlyAndStopsAtNothing) {
  bar.SetTimeDuration(10.0f);
  bar.StartTime();
  runSeconds(2.5f);
  // A quarter of the ten seconds is gone, so 300 * 0.75 = 225 pixels are left. One frame takes off
  // 300 / 600 = 0.5 pixels, so the tolerance allows for about one frame.
  EXPECT_NEAR(drawnBar().width, 225.0f, 0.6f);
  bar.Pause();
  runSeconds(2.0f);
  EXPECT_NEAR(drawnBar().width, 225.0f, 0.6f) << "a paused bar holds";
  bar.Resume();
  runSeconds(2.5f);
  EXPECT_NEAR(drawnBar().width, 150.0f, 0.6f);
  runSeconds(20.0f);
  EXPECT_FLOAT_EQ(drawnBar().width, 0.0f) << "never negative once the time is over";
}

TEST_F(TimeBarTest, AZeroDurationIsOverAtOnceInsteadOfDividingByZero) {
  bar.SetTimeDuration(0.0f);
  EXPECT_FLOAT_EQ(bar.offsetx, 0.0f);
  EXPECT_FLOAT_EQ(drawnBar().width, 300.0f) << "not started: full";
  bar.StartTime();
  engine.step();
  EXPECT_FLOAT_EQ(drawnBar().width, 0.0f);
}

TEST_F(TimeBarTest, MissingTexturesDrawNothingAndBreakNothing) {
  // The fixture's bar already has its textures, so only a second bar, made after this call, goes
  // without.
  gm::Resources::clear();
  GameTimer& bare = engine.createObject("Bare").addComponent<GameTimer>();
  bare.SetTimeDuration(5.0f);
  bare.StartTime();
  std::vector<gm::GuiItem> items;
  gm::Gui gui(items, {});
  bare.onGui(gui);
  EXPECT_TRUE(items.empty());
}

TEST_F(TimeBarTest, TogglesOncePerDurationAndCountsElapsedSeconds) {
  bar.SetTimeDuration(2.0f);
  bar.StartTime();
  int toggles = 0;
  // Toggle is polled once a frame for 300 frames, or five seconds. With a duration of two it
  // answers at about 2 and 4 seconds, and the elapsed count runs on to 5 without starting over.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    engine.step();
    if (bar.Toggle()) ++toggles;
  }
  EXPECT_EQ(toggles, 2);
  EXPECT_EQ(bar.GetElapsedTime(), 5);
}

TEST(TimerTest, MeasuresOnlyWhileStartedAndNotPaused) {
  gm::Engine engine{gm::EngineConfig{}};
  Timer& timer = engine.createObject("Stopwatch").addComponent<Timer>();
  EXPECT_EQ(timer.GetElapsedTime(), -1) << "before StartTimer, the initial value";
  engine.runFrames(60);
  EXPECT_EQ(timer.GetElapsedTime(), -1);
  EXPECT_FALSE(timer.Toggle());
  timer.StartTimer();
  engine.runFrames(90);
  EXPECT_NEAR(timer.GetElapsedSeconds(), 1.5f, 1e-3f);
  timer.pause();
  engine.runFrames(120);
  EXPECT_NEAR(timer.GetElapsedSeconds(), 1.5f, 1e-3f);
  timer.resume();
  engine.runFrames(60);
  // 1.5 seconds before the pause and 1 after it make 2.5, which the whole-second count cuts to 2.
  EXPECT_EQ(timer.GetElapsedTime(), 2);
  timer.Stop();
  EXPECT_FALSE(timer.isStarted);
}

}  // namespace
