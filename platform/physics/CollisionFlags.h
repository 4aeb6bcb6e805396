#pragma once
#include <cstdint>

namespace gm {

// Which sides of the character mover touched something during its last move; combine with |.
enum CollisionFlags : std::uint8_t {
  kCollidedNone = 0,
  kCollidedSides = 1u << 0,
  kCollidedAbove = 1u << 1,
  kCollidedBelow = 1u << 2,
};

}  // namespace gm
