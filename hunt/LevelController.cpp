/*
 * Runs one hunt level from start to outcome. StartLevel copies the chosen level, starts its
 * countdown, places the player and builds the objective rows, whose labels are later matched to
 * the objective lines by index. A reported kill goes through UpdateResult, which either calls the
 * failure callback or counts, redraws and tests for completion. Both failure paths record their
 * reason before calling back, since the game controller reads lastFailure inside that call.
 */
#include "hunt/LevelController.h"

#include <algorithm>
#include <cstdio>

#include "hunt/PlayerController.h"
#include "platform/audio/Captions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ui/UiImage.h"

namespace Kelvo {

// An empty level table leaves currentIndex at -1 and returns before a timer or row is made;
// UpdateResult then counts no kills.
void LevelController::StartLevel(int level, Callback LevelComplete, Callback LevelFailed) {
  currentIndex = checkedLevelIndex(level);
  if (currentIndex < 0) return;
  currnetLevel = Levels[static_cast<std::size_t>(currentIndex)];
  // Copies LevelFailed, so this must come before the move into levelFailed below. It also holds
  // this: the controller has to outlive a timer that can still fire.
  auto timeUp = [this, failed = LevelFailed] {
    lastFailure_ = FailReason::Time;
    if (failed) failed();
  };
  Timer = std::make_shared<TimeCounter>(std::move(timeUp), static_cast<float>(currnetLevel.secsRequireToCompleteLevel),
                                        0, false);
  Timer->Start(false);
  // Labels pair with lines by position, so those of an earlier level must go before new rows are
  // added.
  textForShowCounter.clear();
  levelComplete = std::move(LevelComplete);
  levelFailed = std::move(LevelFailed);
  placePlayer();
  for (const RequireAnimals& line : *currnetLevel.animalsRequire) addObjectiveRow(line);
  ShowAnimalCounter();
}

void LevelController::DoUpdate() {
  if (!Timer || !TimerText) return;
  // The limit is compared too, so a changed limit redraws the label even while the count stands
  // still.
  if (Timer->incr == shownCount && Timer->seconds == shownLimit) return;
  shownCount = Timer->incr;
  shownLimit = Timer->seconds;
  TimerText->text = TimerTextOf(*Timer);
}

void LevelController::UpdateResult(AnimalTypes type) {
  roarPlayer();
  gm::Captions::say(KillCaption(type));
  if (currentIndex < 0) {
    gm::Log::debug("A kill before any level was started is not counted");
    return;
  }
  // True means the kind is on no objective line: the kill stays uncounted and the failure callback
  // runs.
  if (currnetLevel.ConditionCheck(type)) {
    gm::Log::debug("Hunt kill: " + std::string(AnimalTypeName(type)) + " is no objective of this level");
    lastFailure_ = FailReason::WrongKind;
    if (levelFailed) levelFailed();
    return;
  }
  currnetLevel.UpdateResult(type);
  ShowAnimalCounter();
  logKill(type);
  if (!currnetLevel.LevelCompleteCheck()) return;
  gm::Log::debug("Hunt level complete");
  if (levelComplete) levelComplete();
}

void LevelController::ShowAnimalCounter() {
  const auto& lines = *currnetLevel.animalsRequire;
  for (std::size_t i = 0; i < textForShowCounter.size() && i < lines.size(); ++i) {
    if (gm::UiText* label = textForShowCounter[i].get()) label->text = CounterText(lines[i]);
  }
}

std::string LevelController::TimerTextOf(TimeCounter& timer) {
  // Once the last count is done the remaining time would read "00 : -01".
  if (timer.seconds - static_cast<float>(timer.incr + 1) < 0.0f) {
    timer.resultString = "00 : 00";
    return timer.resultString;
  }
  return timer.Output(TimeCounter::Format::milesecesInverse);
}

std::string LevelController::KillCaption(AnimalTypes type) { return "Kill: " + std::string(AnimalTypeName(type)); }

std::string LevelController::CounterText(const RequireAnimals& line) {
  // Two 32-bit ints need at most 11 characters each; with separator and terminator that is 26
  // bytes.
  char text[32];
  std::snprintf(text, sizeof text, "%02d / %02d", line.counter, line.requireKill);
  return text;
}

int LevelController::checkedLevelIndex(int level) const {
  if (Levels.empty()) {
    gm::Log::error("The hunt level table is empty: there is no level to play");
    return -1;
  }
  const int last = static_cast<int>(Levels.size()) - 1;
  // The empty check above keeps last at 0 or more, as clamp needs. With 15 levels, level 20
  // becomes 14, logged 1-based as 21 and 15.
  const int checked = std::clamp(level, 0, last);
  if (checked != level) {
    gm::Log::debug("Hunt level " + std::to_string(level + 1) + " does not exist (1 to " + std::to_string(last + 1) +
                   "); playing level " + std::to_string(checked + 1));
  }
  return checked;
}

void LevelController::placePlayer() const {
  gm::SceneObject* target = player.get();
  const gm::SceneObject* start = currnetLevel.startPoint.get();
  if (target == nullptr || start == nullptr) {
    gm::Log::error("The hunt level needs a player and a start point to place it");
    return;
  }
  target->transform().setPosition(start->transform().position());
  target->transform().setRotation(start->transform().rotation());
}

void LevelController::addObjectiveRow(const RequireAnimals& line) {
  if (!AnimalPrefab || !Container) {
    gm::Log::error("The hunt level needs an objective row template and its container");
    return;
  }
  gm::SceneObject& row = AnimalPrefab->engine().instantiate(*AnimalPrefab, &Container->transform());
  row.setActive(true);
  const auto icon = static_cast<std::size_t>(line.type);
  const auto& children = row.transform().children();
  gm::UiImage* image = children.empty() ? nullptr : children.front()->sceneObject().getComponent<gm::UiImage>();
  // A missing icon is only logged: the label is still added below, so later labels keep the index
  // of their line.
  if (image == nullptr || icon >= AnimalSprits.size()) {
    gm::Log::error("No icon for " + std::string(AnimalTypeName(line.type)) + " in the objective row");
  } else {
    image->sprite = AnimalSprits[icon];
  }
  textForShowCounter.emplace_back(row.getComponentInChildren<gm::UiText>());
}

void LevelController::logKill(AnimalTypes type) const {
  for (const RequireAnimals& line : *currnetLevel.animalsRequire) {
    if (line.type == type) gm::Log::debug("Hunt kill: " + std::string(AnimalTypeName(type)) + " " + CounterText(line));
  }
}

void LevelController::roarPlayer() const {
  PlayerController* controller = player ? player->getComponent<PlayerController>() : nullptr;
  if (controller == nullptr) {
    gm::Log::debug("No player animal to roar after the kill");
    return;
  }
  controller->PlayRoarAnim();
}

}  // namespace Kelvo
