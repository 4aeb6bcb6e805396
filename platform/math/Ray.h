#pragma once
#include <glm/glm.hpp>

namespace gm {

// A half-line in world space; direction is unit length.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(const glm::vec3& from, const glm::vec3& towards)
      : origin(from), direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : glm::vec3(0, 0, 1)) {}
  glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace gm
