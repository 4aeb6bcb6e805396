#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "rampage/DialogButton.h"
#include "rampage/FlashText.h"
#include "rampage/JoyStick.h"
#include "rampage/ScoreScript.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/HudSprites.h"

namespace {

// The HUD sits far from the level so that no world ray or camera meets it.
const glm::vec3 kHudOrigin(1000.0f, 1000.0f, 0.0f);
constexpr float kHudViewHalfHeight = 5.0f;  // world units

gm::SceneObject& buildHudCamera(gm::Scene& scene) {
  gm::SceneObject& object = scene.createObject("HUDCamera");
  object.setTag("HUDCamera");
  object.transform().setPosition(kHudOrigin + glm::vec3(0.0f, 0.0f, -10.0f));
  object.addComponent<gm::Camera>([](gm::Camera& camera) {
    camera.orthographic = true;
    camera.orthographicSize = kHudViewHalfHeight;
    camera.depth = 10.0f;
    camera.clearFlags = gm::CameraClearFlags::Depth;
    camera.cullingMask = static_cast<std::uint32_t>(gm::Layers::maskOf(gm::Layers::kUI));
  });
  return object;
}

gm::SceneObject& touchButton(const std::string& name, gm::Transform& parent, glm::vec2 at, glm::vec2 size,
                             gm::Color normal, gm::Color pressed, const std::string& caption) {
  gm::SceneObject& object = HudSprites::button(name, parent, at, size, normal, 2);
  object.addComponent<DialogButton>([&](DialogButton& button) {
    button.hasTexture = true;
    button.texture1 = HudSprites::solid(name + " normal", normal);
    button.texture2 = HudSprites::solid(name + " pressed", pressed);
    button.offsetX = size.x * 0.15f;
    button.offsetY = size.y * 0.15f;
  });
  if (!caption.empty()) HudSprites::label(name + " Label", parent, at, caption, 0.25f);
  return object;
}

void buildJoystick(gm::Transform& hud, gm::SceneObject& hudCamera, GamePlaySceneParts& parts) {
  const glm::vec2 at(-6.0f, -1.8f);
  HudSprites::panel("JoystickBase", hud, at, glm::vec2(4.6f), gm::Color(1.0f, 1.0f, 1.0f, 0.25f), 0);
  gm::SceneObject& knob = HudSprites::button("JoyStick", hud, at, glm::vec2(1.8f), gm::Color(1.0f, 1.0f, 1.0f, 0.8f), 1);
  knob.addComponent<JoyStick>([&](JoyStick& stick) { stick.cameraObject = hudCamera; });
  parts.joystick = knob;
}

void buildPauseDialog(gm::Transform& hud, GamePlaySceneParts& parts) {
  gm::SceneObject& dialog = gm::SceneObject::create("PauseDialog", &hud);
  dialog.setLayer(gm::Layers::kUI);
  HudSprites::panel("PausePanel", dialog.transform(), glm::vec2(0.0f), glm::vec2(7.0f, 7.0f),
                    gm::Color(0.1f, 0.1f, 0.15f, 0.85f), 3);
  HudSprites::label("PauseTitle", dialog.transform(), glm::vec2(0.0f, 2.6f), "PAUSED", 0.35f);
  const gm::Color grey(0.35f, 0.35f, 0.4f), light(0.6f, 0.6f, 0.65f);
  parts.resumeButton = touchButton("ResumeButton", dialog.transform(), {0.0f, 1.2f}, {4.0f, 1.1f}, grey, light, "Resume");
  parts.restartButton = touchButton("RestartButton", dialog.transform(), {0.0f, -0.2f}, {4.0f, 1.1f}, grey, light, "Restart");
  parts.mainMenuButton = touchButton("MainMenuButton", dialog.transform(), {0.0f, -1.6f}, {4.0f, 1.1f}, grey, light, "Main menu");
  dialog.setActive(false);
  parts.pauseDialog = dialog;
}

void buildTutorial(gm::Transform& hud, GamePlaySceneParts& parts) {
  gm::SceneObject& panel = gm::SceneObject::create("TutorialPanel", &hud);
  panel.setLayer(gm::Layers::kUI);
  panel.transform().setLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
  HudSprites::panel("TutorialBackground", panel.transform(), glm::vec2(0.0f), glm::vec2(11.0f, 2.0f),
                    gm::Color(0.05f, 0.05f, 0.1f, 0.75f), 4);
  HudSprites::label("TutorialText", panel.transform(), glm::vec2(0.0f), "Drag the stick to run. Smash animals and obstacles!",
                    0.3f, 6);
  panel.setActive(false);
  parts.tutorialPanel = panel;
}

}  // namespace

void buildGamePlayHud(gm::Scene& scene, GamePlaySceneParts& parts) {
  gm::SceneObject& hudCamera = buildHudCamera(scene);
  gm::SceneObject& hudRoot = scene.createObject("HUD");
  hudRoot.setLayer(gm::Layers::kUI);
  hudRoot.transform().setPosition(kHudOrigin);
  gm::Transform& hud = hudRoot.transform();

  buildJoystick(hud, hudCamera, parts);
  parts.jumpButton = touchButton("JumpButton", hud, {6.6f, -3.0f}, {1.8f, 1.8f}, gm::Color(0.85f, 0.3f, 0.2f),
                                 gm::Color(1.0f, 0.55f, 0.4f), "Jump");
  parts.beatButton = touchButton("BeetAnimationButton", hud, {4.2f, -3.6f}, {1.5f, 1.5f}, gm::Color(0.55f, 0.35f, 0.8f),
                                 gm::Color(0.75f, 0.6f, 1.0f), "Beat");
  parts.pauseButton = touchButton("PauseButton", hud, {7.6f, 4.1f}, {1.1f, 1.1f}, gm::Color(0.9f, 0.8f, 0.2f),
                                  gm::Color(1.0f, 0.95f, 0.6f), "II");

  gm::SceneObject& score = HudSprites::label("Score", hud, {-7.0f, 4.2f}, "0", 0.45f);
  score.addComponent<ScoreScript>();
  parts.scoreLabel = score;
  gm::SceneObject& flash = HudSprites::label("FlashText", hud, {0.0f, 3.4f}, "", 0.6f);
  flash.addComponent<FlashText>();

  buildPauseDialog(hud, parts);
  buildTutorial(hud, parts);
  parts.hudCamera = hudCamera;
}
