// Opaque parts that stand still are drawn together in one call, from
// triangles moved into the world once. Drawn in a real GL window (Xvfb, the
// software renderer): the picture is the one the instances made, and a part
// that moves, changes colour or is turned off after it was taken shows as it
// is now. Without a display the tests run again under Xvfb.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/GlStaticMeshes.h"
#include "platform/window/SdlWindow.h"
#include "tests/window/AppProcess.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
using Pixels = std::vector<std::array<unsigned char, 4>>;

bool hasDisplay() { return std::getenv("DISPLAY") != nullptr; }

// A camera at the origin looking along +Z over black, a red box on the left
// and a green one on the right whose transform mirrors (it winds the other way).
class RestingParts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hasDisplay()) GTEST_SKIP() << "runs under RestingPartsUnderXvfb";
  }
  void TearDown() override { stop(); }
  // One window for every test: opening and closing them in a row sometimes
  // loses the display server's connection.
  static void TearDownTestSuite() { window_.reset(); }

  // A fresh engine and renderer in the one window.
  void start() {
    std::string error;
    if (!window_) {
      gm::WindowConfig config;
      config.width = kWidth;
      config.height = kHeight;
      window_ = gm::SdlWindow::open(config, error);
      ASSERT_NE(window_, nullptr) << error;
    }
    auto backend = gm::GlRenderBackend::create(error);
    ASSERT_NE(backend, nullptr) << error;
    backend->setDrawableSize(window_->drawableSize());
    gl_ = backend.get();
    gm::Screen::setResolution(window_->drawableSize().x, window_->drawableSize().y);
    engine_ = std::make_unique<gm::Engine>(gm::EngineConfig{.headless = false});
    engine_->system<gm::RenderSystem>().setBackend(std::move(backend));
    camera_ = &engine_->createObject("Camera").addComponent<gm::Camera>();
    camera_->clearFlags = gm::CameraClearFlags::SolidColor;
    camera_->backgroundColor = gm::Color(0.0f, 0.0f, 0.0f);
    red_ = &box("Red", {-1.5f, 0.0f, 8.0f}, {1.5f, 1.5f, 1.5f}, gm::Color(0.9f, 0.1f, 0.1f));
    green_ = &box("Green", {1.5f, 0.0f, 8.0f}, {-1.5f, 1.5f, 1.5f}, gm::Color(0.1f, 0.9f, 0.1f));
  }
  void stop() {
    if (engine_) engine_->system<gm::RenderSystem>().setBackend(nullptr);  // GL objects go while the context lives
    engine_.reset();
  }

  gm::SceneObject& box(const std::string& name, glm::vec3 at, glm::vec3 scale, gm::Color color) {
    gm::SceneObject& object = engine_->createObject(name);
    object.transform().setPosition(at);
    object.transform().setLocalScale(scale);
    object.addComponent<gm::MeshRenderer>().color = color;
    return object;
  }
  // Steps frames and reads the last one's picture before any swap.
  Pixels framesThenPicture(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
    Pixels pixels(static_cast<std::size_t>(kWidth * kHeight));
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // The colour where a world point falls on screen.
  std::array<unsigned char, 4> at(const Pixels& pixels, glm::vec3 world) const {
    const glm::vec3 screen = camera_->worldToScreenPoint(world);
    const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
    return pixels[static_cast<std::size_t>(y * kWidth + x)];
  }

  static std::unique_ptr<gm::SdlWindow> window_;
  std::unique_ptr<gm::Engine> engine_;
  gm::GlRenderBackend* gl_ = nullptr;
  gm::Camera* camera_ = nullptr;
  gm::SceneObject* red_ = nullptr;
  gm::SceneObject* green_ = nullptr;
};

std::unique_ptr<gm::SdlWindow> RestingParts::window_;

constexpr int kPastTaking = static_cast<int>(gm::GlStaticMeshes::kStillFrames) + 2;

TEST_F(RestingParts, AreDrawnInOneCallAndLookAsTheirInstancesDid) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  const Pixels asInstances = framesThenPicture(1);
  EXPECT_EQ(gl_->drawCalls(), 2);  // one instanced call a winding
  const Pixels together = framesThenPicture(kPastTaking);
  EXPECT_EQ(gl_->drawCalls(), 1);
  int differing = 0;
  for (std::size_t i = 0; i < asInstances.size(); ++i) differing += asInstances[i] != together[i] ? 1 : 0;
  EXPECT_LE(differing, 4) << "pixels differ between the instances and the parts drawn together";
  EXPECT_GT(at(together, {1.5f, 0.0f, 7.25f})[1], 150) << "the mirrored box faces the camera";
}

// Each way a part can stop being what was taken: it shows as it is now.
TEST_F(RestingParts, ShowAsTheyAreNowAfterMovingChangingColourOrTurningOff) {
  const struct {
    const char* change;
    glm::vec3 redAt;  // where red should show afterwards, or nowhere when far off
    bool redShows;
  } cases[] = {{"moved", {-1.5f, 2.5f, 8.0f}, true}, {"recoloured", {-1.5f, 0.0f, 8.0f}, true},
               {"turned off", {-1.5f, 0.0f, 8.0f}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    start();
    ASSERT_FALSE(HasFatalFailure());
    framesThenPicture(kPastTaking);
    ASSERT_EQ(gl_->drawCalls(), 1);
    const std::string change = c.change;
    auto* renderer = red_->getComponent<gm::MeshRenderer>();
    if (change == "moved") red_->transform().setPosition(c.redAt);
    if (change == "recoloured") renderer->color = gm::Color(0.1f, 0.1f, 0.9f);
    if (change == "turned off") renderer->setEnabled(false);
    const Pixels now = framesThenPicture(1);
    const auto where = at(now, {-1.5f, 0.0f, 7.25f});
    if (change == "moved") {
      EXPECT_LT(where[0], 20) << "nothing left where it stood";
      EXPECT_GT(at(now, c.redAt - glm::vec3(0, 0, 0.75f))[0], 150);
    } else if (change == "recoloured") {
      EXPECT_LT(where[0], 60);
      EXPECT_GT(where[2], 150);
    } else {
      EXPECT_LT(where[0], 20);
    }
    EXPECT_GT(at(now, {1.5f, 0.0f, 7.25f})[1], 150) << "the other box is still drawn";
    stop();
  }
}

TEST(RestingPartsUnderXvfb, RunTheWindowTests) {
  if (hasDisplay()) GTEST_SKIP() << "run in this process";
  if (!xvfbAvailable()) GTEST_SKIP() << "no display and no xvfb-run";
  const AppRun run = runSelfUnderXvfb("RestingParts.*", "1280x720x24");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
