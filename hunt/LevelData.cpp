/*
 * Judges and counts kills by scanning the level's objective lines, which may hold a type more than
 * once. Counts are written through the shared list, so every copy of the level sees them.
 */
#include "hunt/LevelData.h"

#include <algorithm>

namespace Kelvo {

bool LevelData::ConditionCheck(AnimalTypes type) const {
  // True for any type when the list is empty.
  return std::none_of(animalsRequire->begin(), animalsRequire->end(),
                      [type](const RequireAnimals& line) { return line.type == type; });
}

void LevelData::UpdateResult(AnimalTypes type) {
  for (RequireAnimals& line : *animalsRequire) {
    if (line.type == type) ++line.counter;
  }
}

bool LevelData::LevelCompleteCheck() const {
  return std::all_of(animalsRequire->begin(), animalsRequire->end(),
                     [](const RequireAnimals& line) { return line.counter >= line.requireKill; });
}

}  // namespace Kelvo
