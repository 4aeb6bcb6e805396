#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Screen.h"
#include "rampage/DialogButton.h"
#include "rampage/MultiResGameObject.h"
#include "rampage/MultiresolutionObject.h"

using namespace rampage;

namespace {

constexpr float kWide = 1280.0f * 480.0f / (800.0f * 720.0f);  // 1.0666667 on a 1280 x 720 screen

// HUD sprites at scale (1, 1, 1) and position (6, 2, 3), spread across a
// 1280 x 720 screen from the 800 x 480 layout on their first frame.
class ScreenAdaptTest : public ::testing::Test {
 protected:
  void SetUp() override { gm::Screen::setResolution(1280, 720); }
  void TearDown() override { gm::Screen::reset(); }

  gm::Transform& sprite(const std::function<void(gm::SceneObject&)>& addAdapter) {
    gm::SceneObject& object = engine.createObject("Sprite");
    object.transform().setLocalPosition(glm::vec3(6.0f, 2.0f, 3.0f));
    addAdapter(object);
    return object.transform();
  }

  gm::Engine engine{gm::EngineConfig{}};
};

TEST_F(ScreenAdaptTest, WidthAndXPositionSpreadByTheScreensAspectAndHeightOnlyForAButtonKeepingItsShape) {
  struct Case {
    const char* what;
    gm::Transform* transform;
    float scaleY;
    float positionX;
  };
  const Case cases[] = {
      {"button", &sprite([](gm::SceneObject& o) { o.addComponent<DialogButton>(); }), 1.0f, 6.0f * kWide},
      {"round button", &sprite([](gm::SceneObject& o) {
         o.addComponent<DialogButton>([](DialogButton& b) { b.maintainAspectRation = true; });
       }),
       kWide, 6.0f * kWide},
      {"button placed as it is", &sprite([](gm::SceneObject& o) {
         o.addComponent<DialogButton>([](DialogButton& b) { b.MultiresPosition = false; });
       }),
       1.0f, 6.0f},
      {"sprite", &sprite([](gm::SceneObject& o) { o.addComponent<MultiResGameObject>(); }), 1.0f, 6.0f * kWide},
      {"fixed-layout sprite", &sprite([](gm::SceneObject& o) { o.addComponent<MultiresolutionObject>(); }), 1.0f,
       6.0f * kWide},
  };
  engine.runFrames(1);
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.transform->localScale().x, 1.0666667f) << c.what;
    EXPECT_FLOAT_EQ(c.transform->localScale().y, c.scaleY) << c.what;
    EXPECT_FLOAT_EQ(c.transform->localScale().z, 1.0f) << c.what;
    EXPECT_FLOAT_EQ(c.transform->localPosition().x, c.positionX) << c.what;
    EXPECT_FLOAT_EQ(c.transform->localPosition().y, 2.0f) << c.what;
    EXPECT_FLOAT_EQ(c.transform->localPosition().z, 3.0f) << c.what;
  }
}

// The layout's arithmetic runs left to right (value x 480 / 800 x width / height),
// so a placed value lands on exactly the same float on every screen.
TEST_F(ScreenAdaptTest, SpreadsEachValueMultiplyingAndDividingLeftToRight) {
  gm::Transform& button = sprite([](gm::SceneObject& o) { o.addComponent<DialogButton>(); });
  button.setLocalPosition(glm::vec3(0.03f, 0.0f, 0.0f));
  engine.runFrames(1);
  volatile float x = 0.03f;  // volatile: computed here at run time in float, step by step
  x = x * 480.0f;
  x = x / 800.0f;
  x = x * 1280.0f;
  x = x / 720.0f;
  EXPECT_EQ(button.localPosition().x, x);
}

}  // namespace
