#pragma once
#include <cstdlib>

namespace gm::test {

// Loop counts for the reliability tests: the given count in every test run,
// GRAVMOOR_STRESS times as many in a stress run (make stress).
inline int stressScaled(int count) {
  const char* factor = std::getenv("GRAVMOOR_STRESS");
  const int times = factor != nullptr ? std::atoi(factor) : 1;
  return count * (times > 1 ? times : 1);
}

}  // namespace gm::test
