#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Connection.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rampage_levels/ObjectiveKind.h"
#include "state/ObjectivesState.h"

namespace rampage {

class GamePlay;

// The kill targets of a career level: shows them in a dialog that holds the
// player until play is pressed, counts the kills by the hit body's parent tag,
// and stores the outcome and the earning, then opens "Game Over", once every
// target is met. Free play has no targets and skips the dialog.
class Objectives : public gm::Behaviour {
 public:
  // Counters: -1 no objective of the level, n >= 1 kills still needed, 0 met.
  std::int32_t zebraCount = -1, lionCount = -1, cheetahCount = -1, pantherCount = -1, elephantCount = -1,
               deerCount = -1, hipoCount = -1, wolfCount = -1, beerCount = -1, gorrilaCount = -1, HunterCount = -1;
  // The level's initial targets, -1 for kinds that are no objective.
  std::int32_t totalzebraCount = -1, totallionCount = -1, totalCheetahCount = -1, totalPantherCount = -1,
               totalelephantCount = -1, totaldeerCount = -1, totalhipoCount = -1, totalwolfCount = -1,
               totalbeerCount = -1, totalgorrilaCount = -1, totalHunterCount = -1;
  bool firstDisplay = true;          // false once the help button has shown progress
  gm::Ref<GamePlay> gamePlayScript;  // on the same object, found on the first frame

  gm::Ref<gm::SceneObject> objectivesDialouge;
  gm::Ref<gm::SceneObject> zebraObjective, lionObjective, cheetaObjective, pantherObjective, elephantObjective,
      deerObjective, hipoObjective, wolfObjective, beerObjective, GorilaObjective, HunterObjective;
  gm::Ref<gm::SceneObject> playButton;
  gm::Ref<gm::SceneObject> helpButton;
  gm::Ref<gm::SceneObject> gameTimer;  // the level timer's object, shown when play starts
  gm::Ref<gm::SceneObject> pause_Dialog;
  gm::Ref<gm::SceneObject> place1, place2, place3, place4, place5, place6, place7, place8;

  // 0 while the dialog holds the player, 1 while the level is played (process-wide).
  static inline std::int32_t& objective_chek = ObjectivesState::objective_chek;

  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  void goatCollidedWithObjectType(gm::SceneObject& collisionObject);
  void playGameButtonAction(gm::SceneObject& obj);
  void helpGameButtonAction(gm::SceneObject& obj);
  void initilizeValuesPerLevel();
  void setObjectiveIconsOnDialouge();
  void decreaseCountAccordingtoTag(const std::string& tag);
  bool checkLevelForComplete();
  // A kind's target as the HUD shows it: the level's total (-1: no target) and the kills still needed.
  std::int32_t targetTotal(ObjectiveKind kind) const;
  std::int32_t targetLeft(ObjectiveKind kind) const;

  auto references() {
    return std::tie(gamePlayScript, objectivesDialouge, zebraObjective, lionObjective, cheetaObjective,
                    pantherObjective, elephantObjective, deerObjective, hipoObjective, wolfObjective, beerObjective,
                    GorilaObjective, HunterObjective, playButton, helpButton, gameTimer, pause_Dialog, place1, place2,
                    place3, place4, place5, place6, place7, place8);
  }

 private:
  void subscribeButton(const gm::Ref<gm::SceneObject>& button, void (Objectives::*action)(gm::SceneObject&));
  void setJoystickEnabled(bool enabled);
  gm::Ref<gm::SceneObject>* slot(int index);
  bool anyTargetLeft() const;

  std::int32_t level = 0;                          // read on the first frame; the scene never changes it
  bool completed = false;                          // the outcome is stored once
  std::vector<gm::Connection> buttonConnections_;  // the dialog buttons' taps, off when this goes
};

}  // namespace rampage
