/*
 * Assembles the hunt scene step by step, with one HuntSceneParts carrying what the player and HUD
 * builders make to the later steps. The order matters: the player and the HUD come first, then the
 * controller that refers to them, then the panels that need the controller and its levels. The
 * clock warning and the menu focus are added last.
 */
#include "scenes/hunt/HuntGamePlayScene.h"

#include "hunt/GameController.h"
#include "hunt/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "scenes/focus/MenuFocus.h"
#include "scenes/hunt/GamePlayPanels.h"
#include "scenes/hunt/HuntClockWarning.h"
#include "scenes/hunt/HuntIcons.h"
#include "scenes/hunt/HuntLevels.h"
#include "scenes/hunt/HuntSceneParts.h"
#include "scenes/settings/SettingsPanel.h"

namespace {

// A separate step, because the health bar comes from the HUD, which is built after the player.
void wirePlayer(const HuntSceneParts& parts) {
  if (auto* controller = parts.player->getComponent<Kelvo::PlayerController>()) controller->HealthBar = parts.healthBar;
}

Kelvo::GameController& addController(gm::Scene& scene, const HuntSceneParts& parts) {
  // The level table is built before the controller's object is created and then moved into it, so
  // the list is not copied.
  std::vector<Kelvo::LevelData> levels = HuntLevels::build(scene);
  return scene.createObject("GameController").addComponent<Kelvo::GameController>([&](Kelvo::GameController& game) {
    Kelvo::LevelController& level = game.levelController;
    level.player = parts.player;
    level.TimerText = parts.timerText;
    level.AnimalPrefab = parts.rowTemplate;
    level.Container = parts.rowContainer;
    level.AnimalSprits = HuntIcons::byKind();
    level.Levels = std::move(levels);
  });
}

}  // namespace

void buildHuntGamePlayScene(gm::Scene& scene) {
  HuntSceneParts parts;
  buildHuntGround(scene);
  buildHuntAnimals(scene);
  buildHuntPlayer(scene, parts);
  buildHuntHud(scene, parts);
  wirePlayer(parts);
  Kelvo::GameController& game = addController(scene, parts);
  buildHuntGamePlayPanels(scene, game, parts.objectivePanel.get());
  // The warning goes on the label's own object, since it looks for the text component beside
  // itself.
  parts.timerText->sceneObject().addComponent<HuntClockWarning>(
      [&](HuntClockWarning& warning) { warning.game = game; });
  // The panels' buttons; the attack and pause buttons belong to play.
  MenuFocus::addTo(scene, {"OK", "WatchVideo", SettingsPanel::kFirstControl, "Resume", "Next", "FailedRestart"},
                   {"Attack", "PauseButton"});
}
