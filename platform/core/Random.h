#pragma once

#include <cstdint>
#include <random>

namespace gm {

// The process-wide random source of game code. Seeded from the device at
// start; tests seed it for repeatable runs. Frame thread only.
class Random {
 public:
  Random() = delete;

  // A uniform integer from lowest to highest, both included; lowest when highest is below it.
  static int range(int lowest, int highest);
  // A uniform float from lowest to highest; lowest when highest is below it.
  static float range(float lowest, float highest);
  static void seed(std::uint32_t value);
  static std::mt19937& source();
};

}  // namespace gm
