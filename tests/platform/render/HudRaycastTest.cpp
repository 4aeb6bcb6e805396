/*
 * Checks that the place where a sprite is drawn and the place where a tap finds its collider
 * agree. Each button gets a sprite and a box at one position; a stepped frame tells where the
 * sprite was drawn, and a ray from the HUD camera through a pixel there must come back with the
 * same object. The frame has to be stepped before its draw list is read.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Screen.h"

using namespace gm;

namespace {

// The HUD layout of the touch controls: an orthographic camera tagged
// "HUDCamera" with sprite buttons and box colliders in front of it.
class HudRaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::setResolution(800, 480);
    SceneObject& cameraObject = engine.createObject("HUD Camera");
    cameraObject.setTag("HUDCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    hud = &cameraObject.addComponent<Camera>([](Camera& c) {
      c.orthographic = true;
      c.orthographicSize = 2.4f;
      c.depth = 1;
    });
  }
  void TearDown() override { Screen::reset(); }

  SceneObject& spriteButton(const std::string& name, const glm::vec3& at) {
    SceneObject& button = engine.createObject(name);
    button.transform().setPosition(at);
    button.addComponent<SpriteRenderer>([&](SpriteRenderer& s) { s.sprite = Sprite::fromTexture(sheet); });
    button.addComponent<BoxCollider>([](BoxCollider& b) { b.setSize({0.64f, 0.64f, 0.2f}); });
    return button;
  }
  // The object whose collider the HUD camera's ray through a pixel hits first.
  SceneObject* hitAt(glm::vec2 pixel) {
    // The camera stands at z -10 and the buttons at z 0, so a reach of 100 covers them easily. A
    // miss becomes null, which the test compares with directly.
    const auto hit = Physics::raycast(hud->screenPointToRay(pixel), 100.0f);
    return hit ? hit->sceneObject() : nullptr;
  }

  Engine engine;
  Camera* hud = nullptr;
  std::shared_ptr<Texture> sheet = Texture::solid("jump", 64, 64, Color::white());
};

TEST_F(HudRaycastTest, ARayThroughASpriteOnScreenHitsItsCollider) {
  SceneObject& jump = spriteButton("JumpButton", {3, -1.5f, 0});
  spriteButton("PauseButton", {-3, 2, 0});
  engine.step();
  const DrawItem* drawn = engine.system<RenderSystem>().lastFrame().drawItem("JumpButton");
  ASSERT_NE(drawn, nullptr);
  const glm::vec2 onScreen = drawn->screenRect.center();
  EXPECT_EQ(hitAt(onScreen), &jump) << "tapping where the sprite is drawn hits it";
  // One whole width from the centre is half a width past the sprite's edge, so a collider far
  // wider than its sprite fails here.
  EXPECT_EQ(hitAt(onScreen + glm::vec2(drawn->screenRect.width, 0)), nullptr) << "just beside it hits nothing";
  EXPECT_EQ(hitAt(glm::vec2(hud->worldToScreenPoint({-3, 2, 0}))), engine.find("PauseButton"));
}

}  // namespace
