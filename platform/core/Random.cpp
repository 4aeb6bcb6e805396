/*
 * Draws numbers from one shared generator, created on first use, so seeding it affects both range
 * overloads.
 */
#include "platform/core/Random.h"

namespace gm {

int Random::range(int lowest, int highest) {
  if (highest <= lowest) return lowest;
  return std::uniform_int_distribution<int>(lowest, highest)(source());
}

float Random::range(float lowest, float highest) {
  // Written as a negation so that a NaN bound also returns lowest.
  if (!(highest > lowest)) return lowest;
  return std::uniform_real_distribution<float>(lowest, highest)(source());
}

void Random::seed(std::uint32_t value) { source().seed(value); }

std::mt19937& Random::source() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace gm
