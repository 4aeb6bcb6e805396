#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/input_state/InputEvent.h"
#include "platform/render/Camera.h"
#include "rampage/GorrilaCollisionScript.h"
#include "state/ObjectivesState.h"
#include "tests/support/RampageSceneFixture.h"

// The rampage "GamePlay" scene, headless at 1/60 s a frame, with helpers to
// touch the HUD where its objects are on screen.
class GamePlaySceneTest : public RampageSceneTest {
 protected:
  void SetUp() override {
    RampageSceneTest::SetUp();
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    engine.runFrames(2);
  }

  // The pixel where the HUD camera shows an object.
  glm::vec2 screenPointOf(const std::string& name) {
    const auto& camera = component<gm::Camera>("HUDCamera");
    return glm::vec2(camera.worldToScreenPoint(object(name).transform().position()));
  }
  void finger(gm::InputEvent::Kind kind, int id, glm::vec2 at) {
    gm::InputEvent event{kind};
    event.fingerId = id;
    event.position = at;
    engine.input().push(event);
  }
  // Press, then release a frame later, at the same point.
  void tap(glm::vec2 at, int id = 7) {
    finger(gm::InputEvent::Kind::FingerDown, id, at);
    engine.step();
    finger(gm::InputEvent::Kind::FingerUp, id, at);
    engine.step();
  }
  void tapObject(const std::string& name) { tap(screenPointOf(name)); }
};
