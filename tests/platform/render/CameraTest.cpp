/*
 * Checks which objects cameras draw, in what order, and how they convert between screen and world
 * points. The fixture's helpers build cameras and boxes in its own engine; frame() steps that
 * engine once and returns the render system's record, which the drawing tests read. The main
 * camera and conversion tests ask the camera directly without stepping. The expected pixel values
 * rest on a 1280 x 720 screen after Screen::reset(), whose centre is (640, 360).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"

using namespace gm;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The resolution is static state, and the least aspect test changes it; without this reset the
  // pixel values in other tests would depend on the order of the tests.
  void SetUp() override { Screen::reset(); }

  Camera& camera(const std::string& name, float depth, const glm::vec3& at = {0, 0, 0}) {
    SceneObject& object = engine.createObject(name);
    object.transform().setPosition(at);
    return object.addComponent<Camera>([&](Camera& c) { c.depth = depth; });
  }
  SceneObject& box(const std::string& name, const glm::vec3& at, int layer = 0) {
    SceneObject& object = engine.createObject(name);
    object.transform().setPosition(at);
    object.setLayer(layer);
    object.addComponent<MeshRenderer>();
    return object;
  }
  // Each call steps a whole frame, so changes made to the scene just before it show in the record
  // it returns.
  const FrameRecord& frame() {
    engine.step();
    return engine.system<RenderSystem>().lastFrame();
  }
  std::vector<std::string> passOrder() {
    std::vector<std::string> names;
    for (const CameraPass& pass : frame().cameras) names.emplace_back(pass.camera);
    return names;
  }

  Engine engine;
};

TEST_F(CameraTest, EnabledCamerasDrawInDepthOrderHighestLast) {
  // The cameras are created with depths 5, -1 and 0, so creation order cannot pass for depth
  // order.
  Camera& hud = camera("HUD", 5);
  camera("World", -1);
  Camera& closeUp = camera("CloseUp", 0);
  closeUp.setEnabled(false);
  EXPECT_EQ(passOrder(), (std::vector<std::string>{"World", "HUD"}));
  closeUp.setEnabled(true);
  // A camera drops out in two ways, both tried here: its component is disabled, or its object is
  // inactive.
  hud.sceneObject().setActive(false);
  EXPECT_EQ(passOrder(), (std::vector<std::string>{"World", "CloseUp"}));
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
  Camera& first = camera("First", 0);
  Camera& second = camera("Second", 1);
  // An enabled camera without the tag is not enough, so there is no main camera yet.
  EXPECT_EQ(Camera::main(), nullptr);
  first.sceneObject().setTag("MainCamera");
  second.sceneObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &first);
  // No frame is stepped in between, so the answer has to change as soon as the camera is disabled.
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraTest, TheCullingMaskChoosesTheLayersACameraDraws) {
  Camera& world = camera("World", 0);
  Camera& hud = camera("HUD", 1);
  // Bit n of the mask stands for layer n: this one keeps every layer but 5, and the HUD's keeps
  // only 5.
  world.cullingMask = ~(1u << 5);
  hud.cullingMask = 1u << 5;
  box("Tree", {0, 0, 10}, 0);
  box("JumpButton", {0, 0, 10}, 5);
  const FrameRecord& f = frame();
  EXPECT_TRUE(f.isDrawnBy("Tree", "World"));
  EXPECT_FALSE(f.isDrawnBy("JumpButton", "World"));
  EXPECT_TRUE(f.isDrawnBy("JumpButton", "HUD"));
  EXPECT_FALSE(f.isDrawnBy("Tree", "HUD"));
}

TEST_F(CameraTest, PerLayerCullDistancesStopDrawingFarObjectsOfThatLayer) {
  Camera& cam = camera("Main", 0);
  // Trees at 70 and 90 fall on either side of this limit, though both are nearer than the far
  // plane. The layer 0 boxes at 900 and 1100 fall on either side of the far plane itself.
  cam.layerCullDistances[27] = 80.0f;
  box("NearTree", {0, 0, 70}, 27);
  box("FarTree", {0, 0, 90}, 27);
  box("FarRock", {0, 0, 900}, 0);  // 0 means the far plane
  box("BeyondFar", {0, 0, 1100}, 0);
  box("Behind", {0, 0, -10}, 0);
  const FrameRecord& f = frame();
  EXPECT_TRUE(f.isDrawn("NearTree"));
  EXPECT_FALSE(f.isDrawn("FarTree"));
  EXPECT_TRUE(f.isDrawn("FarRock"));
  EXPECT_FALSE(f.isDrawn("BeyondFar"));
  EXPECT_FALSE(f.isDrawn("Behind"));
}

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
  for (const bool ortho : {false, true}) {
    Camera& cam = camera(ortho ? "Ortho" : "Persp", 0, {1, 2, -3});
    cam.orthographic = ortho;
    cam.transform().setEulerAngles({10, 30, 0});
    const glm::vec3 world(4, -1, 12);
    // The z of a screen point is its distance ahead of the camera, and the way back needs it to
    // find the same world point.
    const glm::vec3 screen = cam.worldToScreenPoint(world);
    const glm::vec3 back = cam.screenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f) << (ortho ? "orthographic" : "perspective");
    const Ray ray = cam.screenPointToRay(glm::vec2(screen));
    const glm::vec3 toWorld = world - ray.origin;
    // The cross product of parallel vectors is zero, so a tiny length means that the ray runs
    // along the line from its origin to the point.
    EXPECT_NEAR(glm::length(glm::cross(glm::normalize(toWorld), ray.direction)), 0.0f, 1e-3f)
        << "the ray passes the point";
  }
}

TEST_F(CameraTest, TheScreenCentreLooksAlongTheCameraAndYGrowsUpward) {
  Camera& cam = camera("Main", 0);
  const Ray centre = cam.screenPointToRay({640, 360});
  EXPECT_NEAR(glm::length(centre.direction - glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
  EXPECT_GT(cam.worldToScreenPoint({0, 1, 10}).y, 360.0f);
  EXPECT_GT(cam.worldToScreenPoint({1, 0, 10}).x, 640.0f);
  EXPECT_FLOAT_EQ(cam.worldToScreenPoint({0, 0, 10}).z, 10.0f);
}

// A camera keeping a least aspect shows the same width on an upright screen as
// on one of that aspect, and on a wider screen the same height as asked.
TEST_F(CameraTest, ALeastAspectKeepsTheVisibleWidthOnANarrowScreen) {
  struct Case {
    int width, height;
    float halfWidth;  // world units seen either side of the centre, 10 units ahead
  };
  for (const bool ortho : {false, true}) {
    Camera& cam = camera(ortho ? "Ortho" : "Persp", 0);
    cam.orthographic = ortho;
    cam.leastAspect = 1.5f;
    // Half the visible height 10 units ahead. In perspective it grows with distance: a 60 degree
    // field of view would give 10 * tan(30°), about 5.77. An orthographic view has the same height
    // at any distance.
    const float halfHeight = ortho ? cam.orthographicSize : 10.0f * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
    // The first two shapes, at about 0.56 and 0.46, are narrower than 1.5 and so show 1.5 half
    // heights to the side. The last, at about 1.78, is wider and keeps its own aspect.
    for (const Case c : {Case{720, 1280, 1.5f * halfHeight}, Case{390, 844, 1.5f * halfHeight},
                         Case{1280, 720, 1280.0f / 720.0f * halfHeight}}) {
      Screen::setResolution(c.width, c.height);
      // The right edge at mid height; the camera sits unturned at the origin, so x is the half
      // width itself.
      const glm::vec3 edge = cam.screenToWorldPoint({static_cast<float>(c.width), c.height * 0.5f, 10.0f});
      EXPECT_NEAR(edge.x, c.halfWidth, 1e-3f)
          << (ortho ? "orthographic " : "perspective ") << c.width << " x " << c.height;
      // Both conversions have to use the same widened view, or the point would not come back to
      // where it was.
      EXPECT_NEAR(glm::length(cam.screenToWorldPoint(cam.worldToScreenPoint({2, 3, 10})) - glm::vec3(2, 3, 10)), 0.0f,
                  1e-3f);
    }
  }
}

}  // namespace
