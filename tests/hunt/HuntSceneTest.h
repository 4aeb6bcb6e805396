/*
 * Opens the real scene for each test with seeded randomness, in-memory preferences and phone
 * settings, then offers short ways to reach its objects. open sets all of these before loading,
 * since the scene is built from them, and TearDown puts the process-wide ones back.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "hunt/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneSteps.h"

// The hunt "GamePlay" scene, headless at 1/60 s a frame on a phone screen of
// 1280 x 720, its random source seeded so every run walks the same way.
class HuntSceneTest : public ::testing::Test {
 protected:
  // Another seed would make the animals walk differently, so a recorded play would no longer meet
  // them where it expects.
  static constexpr std::uint32_t kSeed = 14;

  void SetUp() override { open(1); }
  void TearDown() override {
    gm::Settings::setCurrent(gm::Settings{});
    gm::Time::setTimeScale(1.0f);
    gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  }
  // Returns void because ASSERT_TRUE needs that; a failed load leaves this function before any
  // frame runs.
  void open(int level) {
    gm::Screen::reset();
    gm::Random::seed(kSeed);
    gm::Settings settings;
    settings.promotionServer = "http://127.0.0.1:9/";  // a closed local port: no network in tests
    gm::Settings::setCurrent(settings);
    gm::Application::setPlatform(gm::RuntimePlatform::Phone);
    gm::PreferenceStore::openInMemory();
    gm::PreferenceStore::setInt("CurrentLevel", level);
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("hunt");
    ASSERT_TRUE(engine.scenes().loadNow("GamePlay"));
    // The kept input script relies on exactly two frames having run before its replay starts.
    engine.runFrames(2);
  }

  gm::SceneObject& object(const std::string& name) { return gm::test::object(engine, name); }
  template <class T>
  T& component(const std::string& name) {
    return gm::test::component<T>(object(name));
  }
  void runFramesSeconds(float seconds) { gm::test::runSeconds(engine, seconds); }
  // Looks the controller up on each call, so it follows a test that loads the scene again; a
  // reference kept across a load would not.
  Kelvo::LevelController& level() { return Kelvo::GameController::Loaded()->levelController; }
  glm::vec2 centreOf(const std::string& name) { return component<gm::RectTransform>(name).screenRect().center(); }

  gm::LogCapture log;
  gm::Engine engine{gm::EngineConfig{}};
};
