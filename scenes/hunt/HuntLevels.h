#pragma once
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "hunt/LevelData.h"
#include "hunt/RequireAnimals.h"

namespace gm {
class Scene;
}

// The fifteen hunt levels: growing targets and time limits, each asking only
// for kinds the hunting ground holds, each starting the player somewhere of
// its own.
class HuntLevels {
 public:
  struct Plan {
    int seconds;
    glm::vec3 start;  // where the player stands
    float startYaw;   // degrees about y, 0 facing +z
    std::vector<Kelvo::RequireAnimals> lines;
  };

  HuntLevels() = delete;

  static const std::vector<Plan>& plans();
  // The table for the level controller, with a start point object per level.
  static std::vector<Kelvo::LevelData> build(gm::Scene& scene);
};
