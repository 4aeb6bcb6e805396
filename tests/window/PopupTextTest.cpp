// The floating points popup of a hit, drawn through the close-up camera in a
// real window, reads left to right: "20" shows its "2" first.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/services/PixelImage.h"
#include "tests/window/AppProcess.h"

namespace {

bool popupYellow(const std::uint8_t* p) { return p[0] > 200 && p[1] > 190 && p[2] < 90; }

// Yellow pixels of the bottom rows of one half of the popup: a "2" ends in a
// long flat stroke, a "0" in a narrow curve.
int bottomStrokeOf(const gm::PixelImage& image, int fromX, int toX, int fromY, int toY) {
  int count = 0;
  for (int y = fromY; y <= toY; ++y) {
    for (int x = fromX; x <= toX; ++x) {
      count += popupYellow(&image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4]) ? 1 : 0;
    }
  }
  return count;
}

TEST(PopupText, ThePointsOfAHitReadLeftToRightInTheCloseUp) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string script = temporaryPath("run-at-lion.json");
  std::ofstream(script) << R"({"platform": "desktop", "events": [{"frame": 0, "key": "down", "name": "W"}]})";
  const std::string file = temporaryPath("popup.png");
  // Holding W from the start runs the gorilla into the lion (20 points); the
  // close-up shows the popup rising a little later.
  const AppRun run =
      runGravmoor("--scene GamePlay --frames 230 --script '" + script + "' --screenshot '" + file + "'", true);
  std::filesystem::remove(script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::optional<gm::PixelImage> image = readPicture(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(image);

  // The popup's box: yellow pixels of the view, below the HUD's top row and
  // above the first run's "HOW TO PLAY" panel and its yellow rim.
  int left = image->width, right = -1, top = image->height, bottom = -1;
  for (int y = 150; y < image->height * 5 / 9; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if (!popupYellow(&image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4])) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GT(right - left, 20) << "no popup in view";
  ASSERT_GT(bottom - top, 20) << "no popup in view";
  // Turned to the camera, two digits are wider than tall; seen edge-on or from behind they are not.
  EXPECT_GT(right - left, bottom - top) << "the popup does not face the camera";
  const int middle = (left + right) / 2;
  const int strokeTop = bottom - (bottom - top) / 8;
  const int first = bottomStrokeOf(*image, left, middle, strokeTop, bottom);
  const int second = bottomStrokeOf(*image, middle + 1, right, strokeTop, bottom);
  EXPECT_GT(first, second * 3 / 2) << "the flat foot of the 2 should be on the left";
}

}  // namespace
