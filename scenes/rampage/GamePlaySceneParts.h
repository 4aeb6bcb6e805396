#pragma once
#include <array>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"

namespace gm {
class Scene;
}

// The objects of the gameplay scene that its pieces are wired together by.
struct GamePlaySceneParts {
  gm::Ref<gm::SceneObject> gorillaRoot;   // carries Gorrila and the character mover
  gm::Ref<gm::SceneObject> gorillaModel;  // the model named "Gorilla"
  gm::Ref<gm::SceneObject> popupTemplate;
  gm::Ref<gm::Camera> mainCamera;
  gm::Ref<gm::Camera> closeUpCamera;
  gm::Ref<gm::SceneObject> hudCamera;
  gm::Ref<gm::SceneObject> joystick;      // the knob, with JoyStick
  gm::Ref<gm::SceneObject> joystickBase;  // the ring it moves over
  gm::Ref<gm::SceneObject> jumpButton;
  gm::Ref<gm::SceneObject> pauseButton;
  gm::Ref<gm::SceneObject> beatButton;
  gm::Ref<gm::SceneObject> scoreLabel;
  gm::Ref<gm::SceneObject> pauseDialog;
  gm::Ref<gm::SceneObject> resumeButton;
  gm::Ref<gm::SceneObject> restartButton;
  gm::Ref<gm::SceneObject> settingsButton;
  gm::Ref<gm::SceneObject> mainMenuButton;
  gm::Ref<gm::SceneObject> tutorialPanel;
  // The career level's dialog, in the HUD.
  gm::Ref<gm::SceneObject> objectivesDialog;
  gm::Ref<gm::SceneObject> playButton;
  gm::Ref<gm::SceneObject> helpButton;
  gm::Ref<gm::SceneObject> levelTimer;                      // the clock's text and the time bar, shown when play starts
  std::array<gm::Ref<gm::SceneObject>, 11> objectiveIcons;  // in the objectives' kind order
  std::array<gm::Ref<gm::SceneObject>, 8> objectiveSlots;
};

// The pieces, in the order the scene builds them.
void buildGamePlayLevel(gm::Scene& scene);
void buildGamePlayAnimals(gm::Scene& scene);
void buildGamePlayGorilla(gm::Scene& scene, GamePlaySceneParts& parts);
void buildGamePlayHud(gm::Scene& scene, GamePlaySceneParts& parts);
void buildGamePlayObjectives(gm::Scene& scene, GamePlaySceneParts& parts);
void buildGamePlayEnemies(gm::Scene& scene, const GamePlaySceneParts& parts);
// The enemies' warnings and the downed message, on the HUD.
void buildGamePlayDanger(const GamePlaySceneParts& parts);
// The hits' camera shake, flash, dust and splinters.
void buildGamePlayEffects(gm::Scene& scene, const GamePlaySceneParts& parts);
// A prop of this size and colour breaks into pieces made now, waiting out of sight.
void makeBreakable(gm::Scene& scene, gm::SceneObject& prop, glm::vec3 size, gm::Color color);
// On the controller, which carries the objectives.
void buildGamePlayChips(gm::SceneObject& controller, const GamePlaySceneParts& parts);
