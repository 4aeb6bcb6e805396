/*
 * Builds the rampage gameplay scene by passing one GamePlaySceneParts through a chain of builders:
 * earlier ones store references to the objects they create, later ones read them. The level and
 * the animals need only the scene. Once the world, HUD and dialog exist, the code here puts
 * Gorrila on the gorilla's root and creates a "GamePlay" object carrying the GamePlay and
 * Objectives components, wired from the same references. The order of the calls matters, because a
 * reference copied before its builder has run would be empty.
 */
#include "scenes/rampage/GamePlayScene.h"

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "rampage/GamePlay.h"
#include "rampage/Gorrila.h"
#include "rampage_levels/Objectives.h"
#include "scenes/rampage/GamePlaySceneParts.h"
#include "scenes/rampage/RampageSounds.h"

using namespace rampage;

namespace {

// Each animal cries with the roar pitched to its size: the big ones low, the small ones high.
std::shared_ptr<gm::AudioClip> cry(const char* name, float pitch) { return RampageSounds::clip(name, "roar", pitch); }

constexpr float kJumpSpeed = 9.0f;  // units per second

// Must run after the builders that fill gorillaRoot, gorillaModel and joystick, since the root is
// dereferenced here and the other two are copied as they stand.
void addMovement(const GamePlaySceneParts& parts) {
  parts.gorillaRoot->addComponent<Gorrila>([&](Gorrila& gorilla) {
    gorilla.moveJoystickObject = parts.joystick;
    gorilla.GorrilaObject = parts.gorillaModel;
    // A leap about the gorilla's own height, so a player sees it jump.
    gorilla.jumpSpeed = kJumpSpeed;
  });
}

// Beside GamePlay, whose joystick, score and pause dialog it reaches.
void addObjectives(gm::SceneObject& controller, const GamePlaySceneParts& parts) {
  controller.addComponent<Objectives>([&](Objectives& objectives) {
    objectives.objectivesDialouge = parts.objectivesDialog;
    // Pairing is by index alone, so this list must keep the order in which the icons were built:
    // index 3 is pantherObjective and takes objectiveIcons[3], the PANTHER tile. Swapping two
    // entries would still compile but show the wrong animal.
    std::array<gm::Ref<gm::SceneObject>*, 11> icons{
        &objectives.zebraObjective,   &objectives.lionObjective,     &objectives.cheetaObjective,
        &objectives.pantherObjective, &objectives.elephantObjective, &objectives.deerObjective,
        &objectives.hipoObjective,    &objectives.wolfObjective,     &objectives.beerObjective,
        &objectives.GorilaObjective,  &objectives.HunterObjective};
    for (std::size_t i = 0; i < icons.size(); ++i) *icons[i] = parts.objectiveIcons[i];
    // Same pairing for the dialog's places: place1 takes objectiveSlots[0], place8 takes
    // objectiveSlots[7].
    std::array<gm::Ref<gm::SceneObject>*, 8> slots{&objectives.place1, &objectives.place2, &objectives.place3,
                                                   &objectives.place4, &objectives.place5, &objectives.place6,
                                                   &objectives.place7, &objectives.place8};
    for (std::size_t i = 0; i < slots.size(); ++i) *slots[i] = parts.objectiveSlots[i];
    objectives.playButton = parts.playButton;
    objectives.helpButton = parts.helpButton;
    objectives.gameTimer = parts.levelTimer;
    objectives.pause_Dialog = parts.pauseDialog;
  });
}

gm::SceneObject& addController(gm::Scene& scene, const GamePlaySceneParts& parts) {
  gm::SceneObject& object = scene.createObject("GamePlay");
  object.addComponent<GamePlay>([&](GamePlay& game) {
    game.goat = parts.gorillaRoot;
    game.scoreObject = parts.scoreLabel;
    game.joyStick = parts.joystick;
    game.pauseButton = parts.pauseButton;
    game.pauseDialouge = parts.pauseDialog;
    game.tutorialDialouge = parts.tutorialPanel;
    // This field takes the scene object that holds the camera, while MainCam below takes the
    // camera component itself.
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
  // Added once GamePlay is on the object, so both components share one scene object.
  addObjectives(object, parts);
  return object;
}

}  // namespace

void buildRampageGamePlayScene(gm::Scene& scene) {
  // Lives only for this call, so whatever outlasts it has to hold copies of the references, not a
  // pointer to this struct.
  GamePlaySceneParts parts;
  buildGamePlayLevel(scene);
  buildGamePlayAnimals(scene);
  buildGamePlayGorilla(scene, parts);
  buildGamePlayEffects(scene, parts);
  buildGamePlayHud(scene, parts);
  // Follows the HUD because it takes its parent transform from the pause button and its click
  // source from the HUD camera.
  buildGamePlayObjectives(scene, parts);
  buildGamePlayEnemies(scene, parts);
  buildGamePlayDanger(parts);
  addMovement(parts);
  // The controller is built first, as the argument, so it already carries Objectives when the
  // chips are added.
  buildGamePlayChips(addController(scene, parts), parts);
}
