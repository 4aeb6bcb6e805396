// The rampage HUD in real windows of many shapes: every corner control is on
// screen, where a headless run of the same scene at that size puts it, and the
// window shows it there. A window resized after start lays the HUD out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/PixelImage.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"
#include "tests/window/AppProcess.h"
#include "tests/window/HeadlessHudLayout.h"

namespace {

struct Control {
  const char* name;
  glm::ivec3 colour;  // the control's own colour, bytes
};

constexpr std::array<Control, 4> kCorners{{
    {"PauseButton", {242, 204, 51}},
    {"JumpButton", {219, 71, 46}},
    {"JoyStick", {235, 235, 242}},
    {"ScorePanel", {0, 0, 0}},  // a dark panel: any dark pixel counts
}};

// Where the HUD camera shows each corner control in a headless run of
// "GamePlay" at the given size (and, when resizedTo is set, after a resize).
std::array<ScreenRect, kCorners.size()> headlessLayout(glm::ivec2 size, glm::ivec2 resizedTo) {
  return readHeadlessHud(size, resizedTo, [](gm::Engine& engine, const gm::Camera& camera) {
    std::array<ScreenRect, kCorners.size()> rects{};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
      rects[i] = onScreen(camera, *engine.find(kCorners[i].name)->getComponent<gm::SpriteRenderer>());
    }
    return rects;
  });
}

bool looksLike(const std::uint8_t* p, const Control& control) {
  if (control.colour == glm::ivec3(0)) return std::max({p[0], p[1], p[2]}) < 90;
  return std::abs(p[0] - control.colour.x) < 30 && std::abs(p[1] - control.colour.y) < 30 &&
         std::abs(p[2] - control.colour.z) < 30;
}

// The share of a rect's pixels in the control's colour.
float shareOf(const std::uint8_t* pixels, glm::ivec2 size, const ScreenRect& r, const Control& control) {
  int hits = 0, all = 0;
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
      const int down = size.y - 1 - y;
      ++all;
      hits += looksLike(pixels + (static_cast<std::size_t>(down) * size.x + x) * 4, control) ? 1 : 0;
    }
  }
  return all == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(all);
}

struct WindowCase {
  glm::ivec2 size;
  glm::ivec2 resizedTo{0};
};

class HudCorners : public ::testing::TestWithParam<WindowCase> {};

TEST_P(HudCorners, EveryCornerControlIsWhollyOnScreenAndShowsInTheWindow) {
  const WindowCase c = GetParam();
  const glm::ivec2 final = c.resizedTo.x > 0 ? c.resizedTo : c.size;
  const auto rects = headlessLayout(c.size, c.resizedTo);
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    const ScreenRect& r = rects[i];
    expectInside(r, final, kCorners[i].name);
    EXPECT_GT(r.max.x - r.min.x, 20.0f) << kCorners[i].name << " is too small to touch";
  }

  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string file = temporaryPath("hud.png");
  std::string args = "--scene GamePlay --frames 30 --width " + std::to_string(c.size.x) + " --height " +
                     std::to_string(c.size.y) + " --screenshot '" + file + "'";
  if (c.resizedTo.x > 0)
    args += " --resize " + std::to_string(c.resizedTo.x) + "x" + std::to_string(c.resizedTo.y) + "@5";
  const AppRun run = runGravmoor(args, true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::optional<gm::PixelImage> image = readPicture(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(image) << run.output;
  ASSERT_EQ(glm::ivec2(image->width, image->height), final);
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    EXPECT_GT(shareOf(image->rgba.data(), final, rects[i], kCorners[i]), 0.25f) << kCorners[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HudCorners,
                         ::testing::Values(WindowCase{{1280, 720}}, WindowCase{{1920, 1080}}, WindowCase{{800, 480}},
                                           WindowCase{{1000, 700}}, WindowCase{{720, 1280}},
                                           WindowCase{{1280, 720}, {1000, 700}}, WindowCase{{844, 390}},
                                           WindowCase{{800, 360}}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           const WindowCase& c = info.param;
                           std::string name = std::to_string(c.size.x) + "x" + std::to_string(c.size.y);
                           if (c.resizedTo.x > 0)
                             name += "ResizedTo" + std::to_string(c.resizedTo.x) + "x" + std::to_string(c.resizedTo.y);
                           return name;
                         });

}  // namespace
