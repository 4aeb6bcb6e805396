// A clock's last seconds in both games: red and blinking, never colour alone.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/services/Screen.h"
#include "rampage_levels/GameTimer.h"
#include "rampage_levels/LevelTime.h"
#include "scenes/LastSecondsBlink.h"
#include "scenes/rampage/ClockWarning.h"
#include "scenes/rampage/TimeBarStart.h"
#include "scenes/rampage/TimeBarTextures.h"

using namespace rampage;

namespace {

const gm::Color kYellow(1.0f, 0.92f, 0.35f);
const gm::Color kRed(1.0f, 0.25f, 0.2f);
const gm::Color kRedDimmed(1.0f, 0.25f, 0.2f, LastSecondsBlink::kDimAlpha);

// The warning covers times above 0 and up to and including 10 seconds: 10.01 and 0 both keep the
// normal colour. Within it the blink clock decides the alpha, dimmed at 0.05 and 0.1 and full at
// 0.25 and 0.3.
TEST(LastSecondsBlink, RedInTheLastTenSecondsDimmedForPartOfEachHalfSecond) {
  struct Case {
    float left, clock;
    gm::Color look;
  };
  const Case cases[] = {
      {30.0f, 0.3f, kYellow}, {10.01f, 0.3f, kYellow},   {10.0f, 0.3f, kRed},   {9.0f, 0.1f, kRedDimmed},
      {0.4f, 0.25f, kRed},    {0.4f, 0.05f, kRedDimmed}, {0.0f, 0.1f, kYellow}, {-2.0f, 0.1f, kYellow},
  };
  for (const Case& c : cases) {
    const gm::Color look = LastSecondsBlink::look(c.left, c.clock, kYellow);
    EXPECT_EQ(look, c.look) << c.left << " s left, blink clock " << c.clock;
  }
}

// The level clock's object as the gameplay HUD makes it, in an engine of its own.
class ClockWarningTest : public ::testing::Test {
 protected:
  // The level preference must be in place before the first step, since the clock takes its time
  // from it. The text is made yellow here, and that is the colour expected back outside the
  // warning.
  void SetUp() override {
    gm::Screen::setResolution(1280, 720);
    gm::PreferenceStore::openInMemory();
    gm::PreferenceStore::setInt("Level", 1);  // 150 seconds
    TimeBarTextures::registerAll();
    gm::SceneObject& clock = engine.createObject("LevelTimer");
    text = clock.addComponent<gm::TextMesh>([](gm::TextMesh& t) { t.color = kYellow; });
    time = clock.addComponent<LevelTime>();
    bar = clock.addComponent<GameTimer>();
    clock.addComponent<TimeBarStart>();
    clock.addComponent<ClockWarning>();
    gm::Time::setTimeScale(10.0f);  // a level's minutes in a few hundred frames
    engine.step();                  // the clock reads its level's time
  }
  // The time scale and the screen size are static state that outlives this fixture's engine, so
  // they are put back for the tests that follow.
  void TearDown() override {
    gm::Time::setTimeScale(1.0f);
    gm::Screen::reset();
  }
  // Stops at the first frame at or below the mark, so the time left can be slightly under it.
  void runUntil(float secondsLeft) {
    while (time->timeLeft() > secondsLeft) engine.step();
  }
  // Looks at what the last frame drew, so a step must have run since the change under test.
  bool drawsRedBar() { return engine.system<gm::RenderSystem>().lastFrame().guiTexture("timebar_warning") != nullptr; }

  gm::Engine engine{gm::EngineConfig{}};
  gm::Ref<gm::TextMesh> text;
  gm::Ref<LevelTime> time;
  gm::Ref<GameTimer> bar;
};

TEST_F(ClockWarningTest, TheClockTextAndTheBarTurnRedAndBlinkInTheLastSeconds) {
  runUntil(20.0f);
  EXPECT_EQ(text->color, kYellow);
  EXPECT_EQ(bar->barColor, gm::Color::white());
  EXPECT_FALSE(drawsRedBar());
  runUntil(9.0f);
  // Back at normal speed the 40 frames below take about two thirds of a second: more than one
  // half-second blink, yet the clock stays well inside its last ten seconds.
  gm::Time::setTimeScale(1.0f);
  bool full = false, dimmed = false;
  for (int frame = 0; frame < 40; ++frame) {  // longer than one blink
    engine.step();
    // Alpha is left out of this comparison because it changes with the blink.
    EXPECT_EQ(glm::vec3(text->color.r, text->color.g, text->color.b), glm::vec3(kRed.r, kRed.g, kRed.b));
    EXPECT_TRUE(drawsRedBar());
    EXPECT_EQ(bar->barColor.a, text->color.a) << "the bar blinks with the text";
    full = full || text->color.a == 1.0f;
    dimmed = dimmed || text->color.a < 0.5f;
  }
  EXPECT_TRUE(full && dimmed) << "it blinks";
}

}  // namespace
