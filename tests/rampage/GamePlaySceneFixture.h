#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputEvent.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "rampage/GorrilaCollisionScript.h"
#include "scenes/GameScenes.h"
#include "state/ObjectivesState.h"

// The rampage "GamePlay" scene, headless at 1/60 s a frame, with helpers to
// touch the HUD where its objects are on screen.
class GamePlaySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gm::Screen::reset();
    gm::Application::setPlatform(gm::RuntimePlatform::Phone);
    gm::PreferenceStore::openInMemory();
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("rampage");
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    engine.runFrames(2);
  }
  void TearDown() override {
    gm::Time::setTimeScale(1.0f);
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  }

  gm::SceneObject& object(const std::string& name) {
    gm::SceneObject* found = engine.find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  template <class T>
  T& component(const std::string& name) {
    T* found = object(name).getComponent<T>();
    EXPECT_NE(found, nullptr) << name;
    return *found;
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

  gm::Engine engine{gm::EngineConfig{}};
};
