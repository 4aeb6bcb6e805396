#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace rampage {

// Finds the ground under a point: the top of the level's ground, water or an
// obstacle (the default layer, triggers included, so water counts), never an
// animal or the gorilla itself.
class GroundProbe {
 public:
  GroundProbe() = delete;

  static constexpr float kReach = 40.0f;  // units below the point searched

  // The world height of the ground under `point`, if there is ground within reach.
  static std::optional<float> groundBelow(const glm::vec3& point);
  // Whether the ground under `point` is tagged "water".
  static bool waterBelow(const glm::vec3& point, float reach);
};

}  // namespace rampage
