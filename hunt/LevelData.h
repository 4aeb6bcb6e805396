#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "hunt/RequireAnimals.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Kelvo {

// One hunt level. A copy shares animalsRequire with the table it came from,
// so the counters of the level being played live in the level table.
struct LevelData {
  gm::Ref<gm::SceneObject> startPoint;  // where and how the player animal starts
  std::int32_t secsRequireToCompleteLevel = 0;
  std::shared_ptr<std::vector<RequireAnimals>> animalsRequire = std::make_shared<std::vector<RequireAnimals>>();

  // True when no objective line has type: killing one fails the level.
  bool ConditionCheck(AnimalTypes type) const;
  // Counts a kill on every line of that type.
  void UpdateResult(AnimalTypes type);
  // Every line met (an empty list is met).
  bool LevelCompleteCheck() const;
};

}  // namespace Kelvo
