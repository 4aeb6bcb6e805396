#pragma once
#include <string>

#include "platform/audio/MasterVolume.h"
#include "platform/render/FullscreenSwitch.h"
#include "platform/render/ReducedMotion.h"
#include "platform/render/UiScale.h"
#include "platform/render/ui/UiText.h"
#include "rampage/DialogButton.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

// Either game's scenes on a desktop (the fullscreen switch shows), with taps
// on UI elements by touch and on the rampage game's sprite buttons by mouse.
class SettingsTest : public HuntSceneTest {
 protected:
  void SetUp() override {
    HuntSceneTest::SetUp();
    gm::UiScale::reset();
    gm::ReducedMotion::reset();
    gm::MasterVolume::load();
  }
  void TearDown() override {
    gm::FullscreenSwitch::install(nullptr);
    gm::UiScale::reset();
    gm::ReducedMotion::reset();
    HuntSceneTest::TearDown();
  }

  void openScene(const std::string& game, const std::string& scene) {
    engine.scenes().setGame(game);
    gm::PreferenceStore::setString("LastDateTime", gm::Clock::now().toText());
    open(scene);
  }
  // A click where the HUD camera shows a sprite button.
  void clickSprite(const std::string& name) {
    const gm::SceneObject& button = object(name);
    const auto* dialog = button.getComponent<rampage::DialogButton>();
    ASSERT_TRUE(dialog != nullptr && dialog->cam) << name;
    const glm::vec2 at(dialog->cam->worldToScreenPoint(button.transform().position()));
    send(gm::InputEvent{.kind = gm::InputEvent::Kind::MouseDown, .position = at});
    engine.step();
    send(gm::InputEvent{.kind = gm::InputEvent::Kind::MouseUp, .position = at});
    engine.runFrames(2);
  }
  std::string textOf(const std::string& name) { return component<gm::UiText>(name).text; }
};
