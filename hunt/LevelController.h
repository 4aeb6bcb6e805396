#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hunt/AnimalTypes.h"
#include "hunt/FailReason.h"
#include "hunt/LevelData.h"
#include "hunt/TimeCounter.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/ui/UiText.h"

namespace Kelvo {

// One hunt level: places the player, shows an objective row per line, counts
// the kills reported by the animals and runs the countdown. The outcome goes
// to the two callbacks given to StartLevel. Held by the game controller; the
// public fields are scene data.
class LevelController {
 public:
  using Callback = std::function<void()>;

  gm::Ref<gm::SceneObject> player;        // carries the PlayerController
  gm::Ref<gm::UiText> TimerText;          // remaining time, "mm : ss"
  gm::Ref<gm::SceneObject> AnimalPrefab;  // one objective row: icon on its first child, a counter label below
  gm::Ref<gm::SceneObject> Container;     // parent of the objective rows
  std::vector<std::shared_ptr<gm::Sprite>> AnimalSprits;  // icons by AnimalTypes value
  std::vector<LevelData> Levels;                          // index 0 = level 1
  std::shared_ptr<TimeCounter> Timer;                     // the countdown, on the persistent task host

  // level is 0-based; one outside the table logs and plays the nearest level.
  void StartLevel(int level, Callback LevelComplete, Callback LevelFailed);
  // Every frame: the remaining time into TimerText.
  void DoUpdate();
  // An animal of type died.
  void UpdateResult(AnimalTypes type);
  void ShowAnimalCounter();

  // The level being played, valid after StartLevel.
  const LevelData& currentLevel() const { return currnetLevel; }
  int currentLevelIndex() const { return currentIndex; }
  const std::vector<gm::Ref<gm::UiText>>& counterLabels() const { return textForShowCounter; }
  // What made it call the failure callback last: the countdown or a wrong kind.
  FailReason lastFailure() const { return lastFailure_; }

  // The countdown label of a count: never below "00 : 00" once the time is up.
  static std::string TimerTextOf(TimeCounter& timer);
  // "03 / 10": counter and requireKill, at least two digits each.
  static std::string CounterText(const RequireAnimals& line);
  // What a kill's roar says in the caption line: "Kill: Deer".
  static std::string KillCaption(AnimalTypes type);

 private:
  int checkedLevelIndex(int level) const;
  void placePlayer() const;
  void addObjectiveRow(const RequireAnimals& line);
  void roarPlayer() const;
  void logKill(AnimalTypes type) const;

  LevelData currnetLevel;
  int currentIndex = -1;
  std::vector<gm::Ref<gm::UiText>> textForShowCounter;
  Callback levelComplete;
  Callback levelFailed;
  std::int32_t shownCount = -1;  // the count TimerText shows, so the label is set only on change
  float shownLimit = -1.0f;
  FailReason lastFailure_ = FailReason::None;
};

}  // namespace Kelvo
