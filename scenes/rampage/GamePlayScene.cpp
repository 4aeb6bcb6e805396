#include "scenes/rampage/GamePlayScene.h"

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "scenes/rampage/FreePlayStart.h"
#include "scenes/rampage/GamePlaySceneParts.h"

namespace {

std::shared_ptr<gm::AudioClip> sound(const char* name, float seconds) {
  return std::make_shared<gm::AudioClip>(name, seconds);
}

void addMovement(const GamePlaySceneParts& parts) {
  parts.gorillaRoot->addComponent<Gorrila>([&](Gorrila& gorilla) {
    gorilla.moveJoystickObject = parts.joystick;
    gorilla.GorrilaObject = parts.gorillaModel;
  });
}

void addController(gm::Scene& scene, const GamePlaySceneParts& parts) {
  gm::SceneObject& object = scene.createObject("GamePlay");
  object.addComponent<FreePlayStart>();
  object.addComponent<GamePlay>([&](GamePlay& game) {
    game.goat = parts.gorillaRoot;
    game.scoreObject = parts.scoreLabel;
    game.joyStick = parts.joystick;
    game.pauseButton = parts.pauseButton;
    game.pauseDialouge = parts.pauseDialog;
    game.tutorialDialouge = parts.tutorialPanel;
    game.camera = parts.mainCamera->sceneObject();
    game.restartButton = parts.restartButton;
    game.resumeButton = parts.resumeButton;
    game.mainMenuButton = parts.mainMenuButton;
    game.wolfHitSound = sound("wolfHitSound", 0.4f);
    game.hipoSound = sound("hipoSound", 0.8f);
    game.wolfSound = sound("wolfSound", 0.8f);
    game.beerSound = sound("beerSound", 0.8f);
    game.deerSound = sound("deerSound", 0.6f);
    game.woodHit = sound("woodHit", 0.3f);
    game.lionSound = sound("lionSound", 0.9f);
    game.zebraSound = sound("zebraSound", 0.6f);
    game.pantherSound = sound("pantherSound", 0.7f);
    game.GorrilaSound = sound("GorrilaSound", 1.5f);
    game.BeetAnimationButton = parts.beatButton;
    game.GorrilaObject = parts.gorillaModel;
    game.MainCam = parts.mainCamera;
    game.cam2 = parts.closeUpCamera;
  });
}

}  // namespace

void buildRampageGamePlayScene(gm::Scene& scene) {
  GamePlaySceneParts parts;
  buildGamePlayLevel(scene);
  buildGamePlayAnimals(scene);
  buildGamePlayGorilla(scene, parts);
  buildGamePlayHud(scene, parts);
  addMovement(parts);
  addController(scene, parts);
}
