#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioPlayLog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/LogCapture.h"
#include "platform/input_state/InputEvent.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/Settings.h"
#include "rampage/DialogButton.h"
#include "rampage_menus/Skip_Text.h"
#include "tests/support/RampageSceneFixture.h"

// The rampage build list headless at 1/60 s a frame on a 1280 x 720 phone,
// with saved values in memory and the addresses the game opens recorded.
class MenuSceneTest : public RampageSceneTest {
 protected:
  void SetUp() override {
    gm::Settings::setCurrent(gm::Settings{});
    gm::Application::setUrlOpener(opener);
    RampageSceneTest::SetUp();
    gm::Screen::setResolution(1280, 720);
  }
  void TearDown() override {
    RampageSceneTest::TearDown();
    gm::Application::setUrlOpener(nullptr);
  }

  // Builds the scene and runs its first frames.
  void start(const std::string& scene, int frames = 2) {
    ASSERT_TRUE(engine.scenes().loadNow(scene)) << scene;
    engine.runFrames(frames);
  }
  bool shown(const std::string& name) { return engine.find(name) != nullptr; }

  // The camera a player sees an object through: its button's, else the main one.
  static const gm::Camera* cameraFor(const gm::SceneObject& target) {
    if (const auto* button = target.getComponent<rampage::DialogButton>(); button != nullptr && button->cam)
      return button->cam.get();
    if (const auto* skip = target.getComponent<rampage::Skip_Text>(); skip != nullptr && skip->cam)
      return skip->cam.get();
    if (target.layer() == gm::Layers::kUI) {
      if (gm::SceneObject* hud = gm::Engine::current().findWithTag("HUDCamera")) return hud->getComponent<gm::Camera>();
    }
    return gm::Camera::main();
  }
  static glm::vec2 screenPointOf(const gm::SceneObject& target) {
    const gm::Camera* camera = cameraFor(target);
    return camera != nullptr ? glm::vec2(camera->worldToScreenPoint(target.transform().position())) : glm::vec2(-1.0f);
  }
  void finger(gm::InputEvent::Kind kind, glm::vec2 at, int id = 3) {
    gm::InputEvent event{kind};
    event.fingerId = id;
    event.position = at;
    engine.input().push(event);
  }
  // Press, then release a frame later, at the same point.
  void tap(glm::vec2 at) {
    finger(gm::InputEvent::Kind::FingerDown, at);
    engine.step();
    finger(gm::InputEvent::Kind::FingerUp, at);
    engine.step();
  }
  void tapObject(const std::string& name) { tap(screenPointOf(object(name))); }
  void key(gm::InputEvent::Kind kind, gm::Key which = gm::Key::Escape) {
    gm::InputEvent event{kind};
    event.key = which;
    engine.input().push(event);
  }
  // Runs frames until the scene is another or the frames run out.
  void runUntilSceneIsNot(const std::string& scene, int frames) {
    for (int i = 0; i < frames && sceneName() == scene; ++i) engine.step();
  }

  const gm::AudioPlayLog& audio() { return gm::AudioSystem::find()->playLog(); }
  const gm::FrameRecord& frame() { return gm::RenderSystem::find()->lastFrame(); }

  std::shared_ptr<gm::RecordingUrlOpener> opener = std::make_shared<gm::RecordingUrlOpener>();
  gm::LogCapture log;
};
