// The free-play "HOW TO PLAY" panel on phone-shaped windows (landscape, wider
// than 16:9): its rim and its last line lie inside the window, where a headless
// run of the same scene puts them, and the window shows them there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/PixelImage.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"
#include "tests/window/AppProcess.h"
#include "tests/window/HeadlessHudLayout.h"

namespace {

struct TutorialRects {
  ScreenRect panel;     // the background with its rim
  ScreenRect lastLine;  // the goal line at the bottom
};

TutorialRects headlessTutorial(glm::ivec2 size) {
  return readHeadlessHud(size, glm::ivec2(0), [](gm::Engine& engine, const gm::Camera& camera) {
    return TutorialRects{onScreen(camera, *engine.find("TutorialBackground")->getComponent<gm::Renderer>()),
                         onScreen(camera, *engine.find("TutorialText")->getComponent<gm::Renderer>())};
  });
}

// The rim and the goal line are both a warm yellow.
bool isWarmYellow(const std::uint8_t* p) { return p[0] > 200 && p[1] > 160 && p[1] < 235 && p[2] < 130; }

// The share of warm yellow pixels in one pixel row (y up) of a rect.
float yellowShareOfRow(const gm::PixelImage& image, const ScreenRect& r, int y) {
  int hits = 0, all = 0;
  const int down = image.height - 1 - y;
  for (int x = static_cast<int>(r.min.x) + 8; x < static_cast<int>(r.max.x) - 8; ++x, ++all) {
    hits += isWarmYellow(image.rgba.data() + (static_cast<std::size_t>(down) * image.width + x) * 4) ? 1 : 0;
  }
  return all == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(all);
}

bool rectHasYellow(const gm::PixelImage& image, const ScreenRect& r) {
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
    if (yellowShareOfRow(image, r, y) > 0.02f) return true;
  }
  return false;
}

class TutorialPanelFit : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(TutorialPanelFit, RimAndLastLineLieInsideTheWindow) {
  const glm::ivec2 size = GetParam();
  const TutorialRects rects = headlessTutorial(size);
  expectInside(rects.panel, size, "TutorialBackground");
  expectInside(rects.lastLine, size, "TutorialText");
  EXPECT_GT(rects.lastLine.min.y, rects.panel.min.y) << "the last line sits on the rim";
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TutorialPanelFit,
                         ::testing::Values(glm::ivec2{844, 390}, glm::ivec2{800, 360}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST(TutorialPanelWindow, ShowsItsBottomRimAndLastLineInsideAPhoneWindow) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  const glm::ivec2 size(844, 390);
  const TutorialRects rects = headlessTutorial(size);
  const std::string file = temporaryPath("tutorial.png");
  const AppRun run =
      runGravmoor("--scene GamePlay --frames 30 --width 844 --height 390 --screenshot '" + file + "'", true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::optional<gm::PixelImage> image = readPicture(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(image) << run.output;
  ASSERT_EQ(glm::ivec2(image->width, image->height), size);
  // The bottom rim: a yellow row just above the panel's lower edge, most of its width.
  const int rimRow = static_cast<int>(rects.panel.min.y) + 1;
  ASSERT_GE(rimRow, 0);
  float best = 0.0f;
  for (int y = rimRow; y < rimRow + 4; ++y) best = std::max(best, yellowShareOfRow(*image, rects.panel, y));
  EXPECT_GT(best, 0.8f) << "the bottom rim is not drawn";
  EXPECT_TRUE(rectHasYellow(*image, rects.lastLine)) << "the last line does not show";
}

}  // namespace
