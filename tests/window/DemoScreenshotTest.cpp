// The demo scene drawn in a real window under Xvfb: the picture is checked
// against where a headless run of the same frames puts things.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "assets/ModelKind.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"
#include "scenes/DemoScene.h"
#include "tests/window/AppProcess.h"

namespace {

// The windowed run and the headless one both take this many frames. With different counts the
// picture and the computed positions would belong to different moments of the scene.
constexpr int kFrames = 90;
// The app is not given a size on its command line, so these must equal the window it opens by
// default. The headless screen is set to the same values, which lets its pixel positions be used
// directly on the picture.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Image {
  int width = 0;
  int height = 0;
  // Points to the first byte of the whole picture and stays null when loading fails. It is filled
  // together with stb's own free function, because the default deleter would be wrong for that
  // memory.
  std::shared_ptr<std::uint8_t> pixels;

  // Rows count from the top, with three bytes to a pixel: in a picture 1280 wide, (320, 140)
  // starts at byte (140 * 1280 + 320) * 3 = 538560. Nothing checks the range, so callers must pass
  // a point inside the picture.
  glm::ivec3 at(int x, int yDown) const {
    const std::uint8_t* p = pixels.get() + (static_cast<std::size_t>(yDown) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
  // Screen points of the runtime have y up from the bottom edge.
  glm::ivec3 atScreen(glm::vec2 p) const { return at(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y)); }
};

// Rounds to the nearest byte, so 0.5 becomes 127.5 and then 128.
glm::ivec3 bytes(gm::Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

bool near(glm::ivec3 a, glm::ivec3 b, int tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

// A lit surface shows its colour scaled by how much light reaches it.
bool litShadeOf(glm::ivec3 pixel, gm::Color color) {
  // One light value scales all three channels, so the hue must match and only the brightness may
  // vary. A step of 0.01 moves a full channel by about 2.5, well within the tolerance of 6, so no
  // shade falls between steps. A channel of 1.0 is tried from 115 up to about 255.
  for (float light = 0.45f; light <= 1.0f; light += 0.01f) {
    const glm::ivec3 expected = bytes({color.r * light, color.g * light, color.b * light});
    if (near(pixel, expected, 6)) return true;
  }
  return false;
}

// Looks through a square of 2 * radius + 1 pixels a side, 25 pixels for radius 2 and 441 for
// radius 10, and stops at the first match.
bool windowAround(const Image& image, glm::vec2 centre, int radius, gm::Color color) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const glm::vec2 p = centre + glm::vec2(dx, dy);
      // Keeps the unchecked pixel lookup inside the buffer. A centre far outside the picture has
      // every point skipped and gives false.
      if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) continue;
      if (litShadeOf(image.atScreen(p), color)) return true;
    }
  }
  return false;
}

class DemoScreenshot : public ::testing::Test {
 protected:
  // Runs once for the suite, so the app is started once and its picture is shared by the tests
  // through the static members. When it returns early the picture stays null, and SetUp reports
  // the reason for each test.
  static void SetUpTestSuite() {
    if (!xvfbAvailable() || gravmoorPath().empty()) return;
    const std::string file = temporaryPath("demo.png");
    run_ = runGravmoor("--scene Demo --frames " + std::to_string(kFrames) + " --screenshot '" + file + "'", true);
    int channels = 0;
    // The final 3 makes stb deliver RGB whatever the file holds, which the three-byte lookup
    // depends on. The file's own channel count goes to channels and is not used.
    stbi_uc* data = stbi_load(file.c_str(), &image_.width, &image_.height, &channels, 3);
    if (data != nullptr) image_.pixels.reset(data, stbi_image_free);
    std::filesystem::remove(file);
  }

  void SetUp() override {
    if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
    ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
    ASSERT_TRUE(image_.pixels) << "no screenshot; the app said:\n" << run_.output;
    // The resolution is set before the engine exists and the scene loads, so the cameras and the
    // HUD are worked out for the window's size from the first frame.
    gm::Screen::setResolution(kWidth, kHeight);
    engine_ = std::make_unique<gm::Engine>();
    engine_->scenes().registerScene("test", "Demo", buildDemoScene);
    engine_->scenes().setGame("test");
    ASSERT_TRUE(engine_->scenes().loadNow("Demo"));
    engine_->runFrames(kFrames);
  }

  // Where the headless run draws an object's position, pixels with y up.
  glm::vec2 screenPointOf(const gm::SceneObject& object) const {
    return glm::vec2(gm::Camera::main()->worldToScreenPoint(object.transform().position()));
  }
  // Gives null when the last frame has no HUD camera pass, so callers must check the result before
  // reading its rect.
  const gm::DrawItem* hudItem(const std::string& name) const {
    const gm::FrameRecord& frame = gm::RenderSystem::find()->lastFrame();
    const gm::CameraPass* hud = frame.camera("HUD Camera");
    return hud == nullptr ? nullptr : hud->find(name);
  }

  static inline AppRun run_;
  static inline Image image_;
  std::unique_ptr<gm::Engine> engine_;
};

TEST_F(DemoScreenshot, HasTheWindowSizeAndIsNotBlank) {
  EXPECT_EQ(image_.width, kWidth);
  EXPECT_EQ(image_.height, kHeight);
  int differing = 0;
  const glm::ivec3 first = image_.at(0, 0);
  for (int y = 0; y < image_.height; y += 8) {
    for (int x = 0; x < image_.width; x += 8) differing += image_.at(x, y) != first;
  }
  // Every eighth pixel is sampled each way, 160 * 90 = 14400 in all, and more than 3600 must
  // differ from the top left one.
  EXPECT_GT(differing, (image_.width / 8) * (image_.height / 8) / 4);
}

TEST_F(DemoScreenshot, ShowsSkyAboveGroundAndWaterWhereTheSceneLaysThem) {
  // The sky is compared directly, with a small tolerance, while the ground may show any shade that
  // light gives it. These rows count from the top, so 700 is near the bottom edge.
  EXPECT_TRUE(near(image_.at(320, 140), bytes(DemoSceneLayout::kSky), 3));
  EXPECT_TRUE(near(image_.at(960, 140), bytes(DemoSceneLayout::kSky), 3));
  EXPECT_TRUE(litShadeOf(image_.at(640, 700), DemoSceneLayout::kGround));
  const gm::SceneObject* water = engine_->find("Water");
  ASSERT_NE(water, nullptr);
  // The far half of the pond, above the rows of models.
  const glm::vec3 farWater = water->transform().position() + glm::vec3(0, 0, 4);
  const glm::vec2 p(gm::Camera::main()->worldToScreenPoint(farWater));
  EXPECT_TRUE(windowAround(image_, p, 2, DemoSceneLayout::kWater)) << "at " << p.x << ", " << p.y;
}

TEST_F(DemoScreenshot, PutsTheHudSpritesInTheirCorners) {
  struct Case {
    const char* sprite;
    gm::Color color;
    bool right;
    bool top;
    float across;  // where in the sprite's rect to look, fraction from its left edge
  };
  for (const Case& c : {Case{"JoystickKnob", DemoSceneLayout::kJoystickKnob, false, false, 0.5f},
                        Case{"JumpButton", DemoSceneLayout::kJumpButton, true, false, 0.15f},
                        Case{"PauseButton", DemoSceneLayout::kPauseButton, true, true, 0.5f}}) {
    const gm::DrawItem* item = hudItem(c.sprite);
    ASSERT_NE(item, nullptr) << c.sprite;
    const gm::Rect& r = item->screenRect;
    const glm::vec2 look{r.x + r.width * c.across, r.y + r.height * 0.5f};
    // The two checks on each axis work as a pair: a right-hand sprite must lie beyond x = 960 and
    // a left-hand one below 320, so a sprite in the middle fails either way. The heights work
    // alike, with y up: above 475.2 or below 244.8.
    EXPECT_EQ(look.x > kWidth * 0.75f, c.right) << c.sprite;
    EXPECT_EQ(look.x < kWidth * 0.25f, !c.right) << c.sprite;
    EXPECT_EQ(look.y > kHeight * 0.66f, c.top) << c.sprite;
    EXPECT_EQ(look.y < kHeight * 0.34f, !c.top) << c.sprite;
    EXPECT_TRUE(near(image_.atScreen(look), bytes(c.color), 4)) << c.sprite;
  }
}

TEST_F(DemoScreenshot, ShowsEveryModelInItsOwnColour) {
  for (gm::ModelKind kind : gm::kAllModelKinds) {
    const std::string name(gm::modelKindName(kind));
    const gm::SceneObject* model = engine_->find(name);
    ASSERT_NE(model, nullptr) << name;
    const gm::Transform* body = model->transform().find("body");
    ASSERT_NE(body, nullptr) << name;
    const glm::vec2 p = screenPointOf(body->sceneObject());
    EXPECT_TRUE(windowAround(image_, p, 10, gm::modelBodyColor(kind))) << name << " at " << p.x << ", " << p.y;
  }
}

}  // namespace
