#include "scenes/rampage/GamePlayScene.h"

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "scenes/rampage/FreePlayStart.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/RampageSounds.h"

namespace {

// Each animal cries with the roar pitched to its size: the big ones low, the small ones high.
std::shared_ptr<gm::AudioClip> cry(const char* name, float pitch) { return RampageSounds::clip(name, "roar", pitch); }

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
    game.wolfHitSound = RampageSounds::clip("wolfHitSound", "hit");
    game.hipoSound = cry("hipoSound", 0.6f);
    game.wolfSound = cry("wolfSound", 1.5f);
    game.beerSound = cry("beerSound", 0.75f);
    game.deerSound = cry("deerSound", 1.9f);
    game.woodHit = RampageSounds::clip("woodHit", "wood");
    game.lionSound = cry("lionSound", 0.9f);
    game.zebraSound = cry("zebraSound", 1.7f);
    game.pantherSound = cry("pantherSound", 1.2f);
    game.GorrilaSound = cry("GorrilaSound", 0.8f);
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
