#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneSteps.h"

// The rampage game's scenes, headless at 1/60 s a frame on a phone, with the
// saved values in memory; finding objects and their components by name.
class RampageSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gm::Screen::reset();
    gm::Application::setPlatform(gm::RuntimePlatform::Phone);
    gm::PreferenceStore::openInMemory();
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("rampage");
  }
  void TearDown() override {
    gm::Time::setTimeScale(1.0f);
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  }

  std::string sceneName() { return engine.scenes().activeScene().name(); }

  gm::SceneObject& object(const std::string& name) { return gm::test::object(engine, name); }
  template <class T>
  T& component(const std::string& name) {
    return gm::test::component<T>(object(name));
  }

  gm::Engine engine{gm::EngineConfig{}};
};
