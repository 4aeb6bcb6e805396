#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace gm {

// The local description of a collider's shape, in its object's space before scale.
struct ColliderShape {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // box edges
  float radius = 0.5f;   // sphere and capsule
  float height = 2.0f;   // capsule, end to end including both caps
  int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
};

}  // namespace gm
