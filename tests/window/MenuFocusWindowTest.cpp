// The menu focus in a real window: two presses of the d-pad put a bright ring
// round the main menu's second button, and nowhere else.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/services/PixelImage.h"
#include "tests/window/AppProcess.h"

namespace {

// The ring's yellow, brighter than the buttons' rims and the title.
bool ringYellow(const std::uint8_t* p) { return p[0] > 240 && p[1] > 222 && p[2] > 50 && p[2] < 140; }

TEST(MenuFocusWindow, TheFocusedButtonShowsItsRingInTheWindow) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string script = temporaryPath("menu-focus.json");
  std::ofstream(script) << R"({"platform": "desktop", "events": [
      {"frame": 10, "key": "down", "name": "DpadDown"}, {"frame": 11, "key": "up", "name": "DpadDown"},
      {"frame": 20, "key": "down", "name": "DpadDown"}, {"frame": 21, "key": "up", "name": "DpadDown"}]})";
  const std::string file = temporaryPath("menu-focus.png");
  const AppRun run = runGravmoor(
      "--scene Mainmenu2 --width 1280 --height 720 --frames 40 --script '" + script + "' --screenshot '" + file + "'",
      true);
  std::filesystem::remove(script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::optional<gm::PixelImage> image = readPicture(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 1280);

  int left = image->width, right = -1, top = image->height, bottom = -1, count = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if (!ringYellow(&image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4])) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      ++count;
    }
  }
  ASSERT_GT(count, 500) << "no focus ring in the window";
  // The buttons are 5 x 1.3 HUD units of 72 pixels, the second centred 0.7
  // units below the middle of the window (rows counted from the top).
  EXPECT_NEAR((top + bottom) / 2, 360 + 50, 20) << "the ring is round the second button, Feedback";
  EXPECT_NEAR(right - left, 5.0 * 72 * 1.1 + 24, 40) << "as wide as the focused (slightly grown) button";
  EXPECT_LT(bottom - top, 160) << "one ring, round one button";
}

}  // namespace
