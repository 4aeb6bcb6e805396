#pragma once
#include <cstdint>

namespace gm {

// How Rigidbody::addForce reads its vector.
enum class ForceMode : std::uint8_t {
  Force,          // newtons, spread over the next physics step (uses mass)
  Acceleration,   // units per second squared over the next step (ignores mass)
  Impulse,        // newton-seconds, at once (uses mass)
  VelocityChange  // units per second, at once (ignores mass)
};

}  // namespace gm
