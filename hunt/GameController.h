#pragma once
#include "hunt/LevelController.h"
#include "hunt/SingletonScene.h"

namespace Kelvo {

// The controller of the hunt "GamePlay" scene: reads the level to play,
// starts it through its level controller and takes the level's outcome and
// the player's death. Reachable as GameController::Instance() by the animals
// and the player; Loaded() asks without making one.
class GameController : public SingletonScene<GameController> {
 public:
  LevelController levelController;  // scene data, started on the first frame

  // The registered controller of the loaded scene, or null: never makes one.
  static GameController* Loaded() { return instance.get(); }

  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  // The level controller's callbacks.
  void ShowlevelComplete();
  void WatchVideo();
  // The player animal died.
  void WatchVideoForHealth();
  // The objective panel's OK: the countdown starts (or resumes).
  void OnClickOK();
};

}  // namespace Kelvo
