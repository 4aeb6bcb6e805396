// A canvas that scales with the screen, with and without a widest aspect: a
// screen no wider than the limit scales as it always has, a wider one as a
// screen of the limit's shape and the same height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/Canvas.h"
#include "platform/services/Screen.h"

namespace {

struct ScaleCase {
  glm::ivec2 screen;
  float widestAspect;
  float scale;  // expected pixels per canvas unit, on an 800 x 480 reference matched half and half
  float narrowestAspect = 0.0f;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenBetweenTheNarrowestAndWidestAspect) {
  const ScaleCase c = GetParam();
  gm::Screen::reset();
  gm::Screen::setResolution(c.screen.x, c.screen.y);
  gm::Engine engine{gm::EngineConfig{}};
  gm::Canvas& canvas = engine.createObject("Canvas").addComponent<gm::Canvas>([&](gm::Canvas& k) {
    k.scaleMode = gm::CanvasScaleMode::ScaleWithScreenSize;
    k.referenceResolution = {800.0f, 480.0f};
    k.matchWidthOrHeight = 0.5f;
    k.widestAspect = c.widestAspect;
    k.narrowestAspect = c.narrowestAspect;
  });
  EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
  gm::Screen::reset();
}

float blended(float width, float height) { return std::sqrt(width / 800.0f * height / 480.0f); }

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasScale,
                         ::testing::Values(ScaleCase{{1280, 720}, 16.0f / 9.0f, blended(1280, 720)},
                                           ScaleCase{{720, 1280}, 16.0f / 9.0f, blended(720, 1280)},
                                           ScaleCase{{800, 480}, 16.0f / 9.0f, blended(800, 480)},
                                           ScaleCase{{844, 390}, 0.0f, blended(844, 390)},
                                           ScaleCase{{844, 390}, 16.0f / 9.0f, blended(390.0f * 16.0f / 9.0f, 390)},
                                           ScaleCase{{2340, 1080}, 16.0f / 9.0f, blended(1920, 1080)},
                                           // Narrower than 16:9, limited: as a 16:9 screen of the same width.
                                           ScaleCase{{720, 1280}, 16.0f / 9.0f, blended(720, 405), 16.0f / 9.0f},
                                           ScaleCase{{1000, 700}, 16.0f / 9.0f, blended(1000, 562.5f), 16.0f / 9.0f},
                                           ScaleCase{{1280, 720}, 16.0f / 9.0f, blended(1280, 720), 16.0f / 9.0f}),
                         [](const auto& info) {
                           const ScaleCase& c = info.param;
                           return std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) +
                                  (c.widestAspect > 0.0f ? "Limited" : "Free") +
                                  (c.narrowestAspect > 0.0f ? "Both" : "");
                         });

}  // namespace
