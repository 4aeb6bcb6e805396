// The rampage GamePlay HUD on phones held in landscape (wider than 16:9):
// every control, the career's help button and the pause dialog lie wholly
// inside the window, the help button keeps clear of the pause button above it,
// and every button is tall enough for a finger.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/window/HeadlessHudLayout.h"

namespace {

struct Control {
  const char* name;
  bool tapped;  // a button a finger must hit, not a picture
};

constexpr std::array<Control, 10> kControls{{
    {"JoystickBase", false},
    {"JoyStick", true},
    {"ScorePanel", false},
    {"PauseButton", true},
    {"HelpButton", true},
    {"JumpButton", true},
    {"BeetAnimationButton", true},
    {"ResumeButton", true},
    {"MainMenuButton", true},
    {"PausePanel", false},
}};

// A finger needs about 40 pixels of a 390 pixel high phone screen.
constexpr float kFingerShareOfHeight = 40.0f / 390.0f;

using Layout = std::array<ScreenRect, kControls.size()>;

// By name, shown or hidden.
gm::SceneObject& anyNamed(gm::Engine& engine, const std::string& name) {
  for (const auto& object : engine.objects()) {
    if (!object->isDestroyed() && object->name() == name) return *object;
  }
  throw std::runtime_error("no object " + name);
}

// The HUD as a headless run lays it out, with the help button (shown once
// career play starts) and the pause dialog shown.
Layout headlessLayout(glm::ivec2 size) {
  return readHeadlessHud(size, glm::ivec2(0), [](gm::Engine& engine, const gm::Camera& camera) {
    for (const char* name : {"HelpButton", "PauseDialog"}) anyNamed(engine, name).setActive(true);
    engine.runFrames(2);
    Layout rects{};
    for (std::size_t i = 0; i < kControls.size(); ++i) {
      rects[i] = onScreen(camera, *anyNamed(engine, kControls[i].name).getComponent<gm::Renderer>());
    }
    return rects;
  });
}

const ScreenRect& rectOf(const Layout& layout, const std::string& name) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (name == kControls[i].name) return layout[i];
  }
  throw std::runtime_error("no control " + name);
}

class PhoneHudLayout : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(PhoneHudLayout, EveryControlFitsTheWindowAndIsBigEnoughToTap) {
  const glm::ivec2 size = GetParam();
  const Layout layout = headlessLayout(size);
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ScreenRect& r = layout[i];
    expectInside(r, size, kControls[i].name);
    if (kControls[i].tapped) {
      EXPECT_GE(r.max.y - r.min.y, kFingerShareOfHeight * static_cast<float>(size.y)) << kControls[i].name;
    }
  }
  EXPECT_LT(rectOf(layout, "HelpButton").max.y, rectOf(layout, "PauseButton").min.y)
      << "the help button touches the pause button";
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, PhoneHudLayout,
                         ::testing::Values(glm::ivec2{844, 390}, glm::ivec2{800, 360}, glm::ivec2{2340, 1080},
                                           glm::ivec2{1280, 720}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
