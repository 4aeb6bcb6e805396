// The level clock's text and the time bar at the top of the GamePlay HUD, on
// screens of many shapes: the text sits level with the bar's clock picture,
// left of it, no taller than it, and all of it inside the screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"

namespace {

// One window shape, with an optional second size that it changes to while the scene is running.
struct WindowCase {
  glm::ivec2 size;
  // A width of zero means the window is never resized.
  glm::ivec2 resizedTo{0};
};

TEST(LevelClockLayout, TheClockTextSitsBesideTheBarsClockInsideEveryScreen) {
  // The last case loads wide and then turns upright, so the HUD has to lay itself out again and
  // not only at load.
  const WindowCase cases[] = {{{1280, 720}}, {{1920, 1080}}, {{800, 480}},
                              {{1000, 700}}, {{720, 1280}},  {{1280, 720}, {720, 1280}}};
  for (const WindowCase& c : cases) {
    // Every limit below is measured against the size the window ends at.
    const glm::ivec2 final = c.resizedTo.x > 0 ? c.resizedTo : c.size;
    SCOPED_TRACE(std::to_string(final.x) + " x " + std::to_string(final.y) +
                 (c.resizedTo.x > 0 ? " after a resize" : ""));
    // Size, preferences and engine are set up anew on each pass, so no case starts from what the
    // one before left behind.
    gm::Screen::reset();
    gm::Screen::setResolution(c.size.x, c.size.y);
    gm::PreferenceStore::openInMemory();
    gm::Engine engine{gm::EngineConfig{}};
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("rampage");
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    // The scene settles at its first size before any resize; the two frames after it let the
    // layout follow and be drawn.
    engine.runFrames(3);
    if (c.resizedTo.x > 0) gm::Screen::setResolution(c.resizedTo.x, c.resizedTo.y);
    engine.runFrames(2);

    // Fetched after the last frame has run, so the rectangles belong to the final size.
    const gm::GuiItem* clock = engine.system<gm::RenderSystem>().lastFrame().guiTexture("timebar_clock");
    const gm::GuiItem* back = engine.system<gm::RenderSystem>().lastFrame().guiTexture("timebar_back");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(back, nullptr);
    const gm::SceneObject* label = engine.find("LevelTimer");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->activeInHierarchy()) << "free play shows the clock";
    const auto& hud = *engine.find("HUDCamera")->getComponent<gm::Camera>();
    const gm::Bounds text = label->getComponent<gm::TextMesh>()->bounds();
    // Pixels, y down from the top edge as the GUI pass counts them.
    const float h = static_cast<float>(final.y);
    const glm::vec3 lo = hud.worldToScreenPoint(text.min()), hi = hud.worldToScreenPoint(text.max());
    // The camera counts y up from the bottom, so it is flipped: on a screen 720 high, a y of 700
    // is 20 below the top. The larger y therefore becomes the top edge.
    const float top = h - std::max(lo.y, hi.y), bottom = h - std::min(lo.y, hi.y);
    const float middle = 0.5f * (top + bottom);
    // Only the text's middle must fall within the picture's height. For a clock at y 10 and 40
    // high, that is between 10 and 50.
    EXPECT_GT(middle, clock->rect.y) << "level with the clock picture";
    EXPECT_LT(middle, clock->rect.y + clock->rect.height) << "level with the clock picture";
    // For a picture 40 pixels high the text must be between 12 and 48 high.
    EXPECT_LT(bottom - top, 1.2f * clock->rect.height) << "no taller than the clock";
    EXPECT_GT(bottom - top, 0.3f * clock->rect.height) << "readable beside it";
    EXPECT_GE(top, 0.0f);
    EXPECT_GE(std::min(lo.x, hi.x), 0.0f);
    // The text may run over the first quarter of the picture's rectangle: with the clock at x 500
    // and 40 wide, it may reach 510.
    EXPECT_LE(std::max(lo.x, hi.x), clock->rect.x + 0.25f * clock->rect.width) << "left of the clock";
    EXPECT_LE(back->rect.x + back->rect.width, static_cast<float>(final.x)) << "the bar inside the screen";
    EXPECT_LE(clock->rect.height, clock->rect.width) << "the round clock is never stretched tall";
    // On a screen 1280 wide this allows about 153 pixels, on one 720 wide about 86.
    EXPECT_LT(std::abs(hi.x - lo.x), 0.12f * static_cast<float>(final.x)) << "the text in proportion to the screen";
  }
  // Gives the tests that follow the default screen again.
  gm::Screen::reset();
}

}  // namespace
