// A player's finger on the rampage joystick in the browser: held forward, it
// runs the gorilla into the lion ahead (the game logs the hit), and the
// score on screen changes.
#include <chrono>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"
#include "tests/browser/PixelChecks.h"

namespace {

using gm::test::pixelAt;
using gm::test::ScreenPlace;

// Pixels of a rect that differ between two pictures of the same size.
int changedPixels(const gm::PixelImage& a, const gm::PixelImage& b, const ScreenPlace& place) {
  int changed = 0;
  for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.max.y); ++y) {
    for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.max.x); ++x) {
      changed += gm::test::near(pixelAt(a, x, y), pixelAt(b, x, y), 24) ? 0 : 1;
    }
  }
  return changed;
}

class RampageTouch : public GameSiteFixture {};

TEST_F(RampageTouch, AFingerOnTheJoystickRunsTheGorillaIntoAnAnimalAndTheScoreChanges) {
  const glm::ivec2 size{1280, 720};
  const gm::test::HeadlessLayout layout("rampage", "GamePlay", size);
  const ScreenPlace stick = layout.hudSprite("JoyStick");
  const ScreenPlace score = layout.hudSprite("ScorePanel");
  gm::test::BrowserPage& page = openGame("rampage", "--scene GamePlay", size);
  page.waitFrames(10);
  const auto before = shot("browser_rampage_touch_before");
  ASSERT_TRUE(before);
  const std::size_t from = page.consoleLines().size();

  // Straight up on the stick (most of its reach) is straight ahead: the lion
  // stands some 18 units away, about five seconds of running.
  const glm::vec2 knob = stick.centre();
  const glm::vec2 forward = knob - glm::vec2(0.0f, 100.0f * static_cast<float>(size.y) / 720.0f);
  page.touch("touchStart", {{knob, 1}});
  page.waitFrames(2);
  page.touch("touchMove", {{forward, 1}});
  const bool hit = logged("colision detectedLION", std::chrono::seconds(60), from);
  page.touch("touchEnd", {});
  ASSERT_TRUE(hit) << "no hit; the console said:\n" << page.consoleText();
  page.waitFrames(10);
  const auto after = shot("browser_rampage_touch_after");
  ASSERT_TRUE(after);
  EXPECT_GT(changedPixels(*before, *after, score), 20) << "the score panel looks as it did before the hit";
}

}  // namespace
