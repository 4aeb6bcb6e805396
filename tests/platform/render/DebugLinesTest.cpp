/*
 * Checks how long debug lines stay in the frame record. A behaviour draws a lasting line once and
 * a plain one each frame while its flag is on, and the test counts the recorded lines as frames
 * pass.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DebugLines.h"
#include "platform/render/RenderSystem.h"

using namespace gm;

namespace {

// Marks its path every frame, and once a lasting marker on its first frame.
class PathMarker : public Behaviour {
 public:
  void onFirstFrame() override { DebugLines::draw({0, 0, 0}, {0, 5, 0}, Color::cyan(), 0.5f); }
  void onFrame() override {
    if (drawing) DebugLines::draw({0, 1, 0}, {3, 1, 0}, Color::magenta());
  }
  bool drawing = true;
};

TEST(DebugLinesTest, LinesShowForTheirFrameOrForTheirSeconds) {
  Engine engine;
  auto& marker = engine.createObject("Path").addComponent<PathMarker>();
  RenderSystem& render = *RenderSystem::find();

  engine.runFrames(1);
  ASSERT_EQ(render.lastFrame().lines.size(), 2u);
  // The lasting line was drawn in the first-frame call, so it comes before the one from onFrame.
  EXPECT_EQ(render.lastFrame().lines[0].color, Color::cyan());
  EXPECT_EQ(render.lastFrame().lines[1].to, glm::vec3(3, 1, 0));

  marker.drawing = false;
  engine.runFrames(1);
  ASSERT_EQ(render.lastFrame().lines.size(), 1u) << "the frame's line is gone, the lasting one stays";
  EXPECT_EQ(render.lastFrame().lines[0].color, Color::cyan());

  // Thirty frames are expected to outlast the marker's 0.5 seconds.
  engine.runFrames(30);
  EXPECT_TRUE(render.lastFrame().lines.empty());
}

TEST(DebugLinesTest, DrawingWithoutAnEngineDoesNothing) {
  EXPECT_NO_FATAL_FAILURE(DebugLines::draw({0, 0, 0}, {1, 1, 1}));
}

}  // namespace
