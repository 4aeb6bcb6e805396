// The rampage GamePlay scene in the browser: the sky, the ground and the
// HUD corner controls where and as the desktop window draws them.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/browser/GameSiteFixture.h"
#include "tests/browser/HeadlessLayout.h"
#include "tests/browser/PixelChecks.h"
#include "tests/window/AppProcess.h"

namespace {

using gm::test::near;
using gm::test::pixelAt;
using gm::test::ScreenPlace;

struct Control {
  const char* name;
  glm::ivec3 colour;  // the control's own colour, bytes; black: any dark pixel
};

// The corner controls and their colours, as the window tests know them.
constexpr std::array<Control, 4> kCorners{{
    {"PauseButton", {242, 204, 51}},
    {"JumpButton", {219, 71, 46}},
    {"JoyStick", {235, 235, 242}},
    {"ScorePanel", {0, 0, 0}},
}};

// Black stands for dark: the brightest channel must be below 90. Other colours may differ by 29 in
// each channel, so the jump button's red of 219 accepts 190 to 248.
bool looksLike(glm::ivec3 pixel, glm::ivec3 colour) {
  if (colour == glm::ivec3(0)) return std::max({pixel.x, pixel.y, pixel.z}) < 90;
  return near(pixel, colour, 29);
}

// Counts the pixels from min up to but not including max, with the edges cut to whole pixels. The
// place has to lie inside the picture, since pixelAt does no bounds check. An empty place gives 0
// and avoids a division by zero.
float shareOf(const gm::PixelImage& image, const ScreenPlace& place, glm::ivec3 colour) {
  int hits = 0, all = 0;
  for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.max.y); ++y) {
    for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.max.x); ++x) {
      ++all;
      hits += looksLike(pixelAt(image, x, y), colour) ? 1 : 0;
    }
  }
  return all == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(all);
}

// Each place is widened by 4 pixels, so points right at a control's edge count as part of it: with
// min.x at 100, x = 96 is still inside.
bool insideAny(const std::vector<ScreenPlace>& places, glm::vec2 p) {
  return std::any_of(places.begin(), places.end(), [p](const ScreenPlace& r) {
    return p.x >= r.min.x - 4 && p.x <= r.max.x + 4 && p.y >= r.min.y - 4 && p.y <= r.max.y + 4;
  });
}

// Runs the desktop program on the same scene, platform and size and reads back its screenshot. The
// exit code is checked with EXPECT, because ASSERT cannot be used in a function that returns a
// value.
std::optional<gm::PixelImage> desktopPicture(glm::ivec2 size) {
  const std::string file = temporaryPath("desktop-gameplay.png");
  const AppRun run = runGravmoor("--scene GamePlay --platform phone --frames 30 --width " + std::to_string(size.x) +
                                     " --height " + std::to_string(size.y) + " --screenshot '" + file + "'",
                                 true);
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Removed before the check below, so a failed run leaves no picture behind either.
  std::filesystem::remove(file);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return gm::PixelImage::decode(bytes);
}

// The sky: the colour most pixels of a band of rows have, between the HUD's top row and the horizon.
glm::ivec3 commonestColourOfRows(const gm::PixelImage& image, int top, int bottom) {
  // The key is an array because a map needs an ordering, which std::array provides and glm vectors
  // do not.
  std::map<std::array<int, 3>, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const glm::ivec3 p = pixelAt(image, x, y);
      ++counts[{p.x, p.y, p.z}];
    }
  }
  // On a tie the first entry wins, which is the smallest colour in the map's order.
  const auto commonest =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // An empty band gives -100 in each channel, which no pixel byte comes near at the tolerances
  // used here.
  return commonest == counts.end() ? glm::ivec3(-100)
                                   : glm::ivec3(commonest->first[0], commonest->first[1], commonest->first[2]);
}

class RampageGamePlay : public GameSiteFixture, public ::testing::WithParamInterface<glm::ivec2> {};

// Works in two stages: the corner controls are checked in the browser's picture alone, then sky
// and ground are compared with a desktop window's picture. The headless layout supplies the places
// for both, first to look at and then to leave out.
TEST_P(RampageGamePlay, ShowsSkyGroundAndHudAsTheDesktopWindowDoes) {
  const glm::ivec2 size = GetParam();
  const gm::test::HeadlessLayout layout("rampage", "GamePlay", size);
  std::vector<ScreenPlace> hud;
  // Filled in the order of kCorners, so one index serves both lists below.
  for (const Control& c : kCorners) hud.push_back(layout.hudSprite(c.name));

  openGame("rampage", "--scene GamePlay", size);
  page_->waitFrames(20);
  const auto browser = shot("browser_rampage_gameplay_" + std::to_string(size.x) + "x" + std::to_string(size.y));
  ASSERT_TRUE(browser);
  // The places and the sample points are in pixels of this size, so a picture of another size
  // would be read at the wrong spots.
  ASSERT_EQ(glm::ivec2(browser->width, browser->height), size);
  // More than a quarter of each control's rect must show its colour; the rest may be symbols, gaps
  // or scenery.
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    EXPECT_GT(shareOf(*browser, hud[i], kCorners[i].colour), 0.25f) << kCorners[i].name;
  }

  // The corner checks above have run by now, and a failure there still counts when the rest is
  // skipped.
  if (!xvfbAvailable() || gravmoorPath().empty()) GTEST_SKIP() << "no desktop window to compare with";
  const auto desktop = desktopPicture(size);
  ASSERT_TRUE(desktop);
  ASSERT_EQ(glm::ivec2(desktop->width, desktop->height), size);
  // The sky colour comes from the desktop picture, so the browser is held to the window's sky and
  // not to its own. At height 720 the band is rows 108 to 157.
  const glm::ivec3 sky = commonestColourOfRows(*desktop, size.y * 15 / 100, size.y * 22 / 100);
  // Points off the HUD: those the window shows as sky, and those below the
  // horizon (ground and what stands on it), compared one by one. Animals
  // walk and the clock runs, so most, not all, agree.
  int skyPoints = 0, skyAgrees = 0, groundPoints = 0, groundAgrees = 0;
  // Samples the middle of each 16 pixel square: 80 by 45 points at 1280x720, before those on the
  // HUD are left out.
  for (int y = 8; y < size.y; y += 16) {
    for (int x = 8; x < size.x; x += 16) {
      if (insideAny(hud, {static_cast<float>(x), static_cast<float>(y)})) continue;
      const glm::ivec3 want = pixelAt(*desktop, x, y);
      const glm::ivec3 got = pixelAt(*browser, x, y);
      if (near(want, sky, 3)) {
        ++skyPoints;
        skyAgrees += near(got, sky, 3) ? 1 : 0;
      } else if (y > size.y / 2) {
        // Points in the upper half that are not sky fall in neither count. The ground gets a wider
        // tolerance than the sky, 12 against 3.
        ++groundPoints;
        groundAgrees += near(got, want, 12) ? 1 : 0;
      }
    }
  }
  // With a handful of points the shares below would say little, so at least 21 of each kind are
  // required.
  ASSERT_GT(skyPoints, 20) << "the window shows almost no sky";
  ASSERT_GT(groundPoints, 20) << "the window shows almost no ground";
  // Whole-number arithmetic, and strictly more is needed: of 1000 sky points, 901 must agree.
  EXPECT_GT(skyAgrees, skyPoints * 9 / 10) << skyAgrees << " of " << skyPoints << " sky points";
  EXPECT_GT(groundAgrees, groundPoints * 7 / 10) << groundAgrees << " of " << groundPoints << " ground points";
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, RampageGamePlay,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(844, 390)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           // Test names may hold just letters, digits and underscores, so the size
                           // is joined with an x.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
