// Numeric conversions, angles and the random source of KvTools.
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "util/KvTools.h"

namespace Kelvo {

// Converts amounts between a capacity and a unit scale, rounds, wraps angles, compresses values
// logarithmically and draws chances. ConvertToUnit and ConvertToValue undo each other: 50 of 200
// on a scale of 10 is 2.5, and back. The only state is the generator behind RandomSource, which
// Probability draws from and SeedRandom resets, so seeding must come before the draws that are to
// repeat.
float KvTools::ConvertToUnit(float MaxCapacity, float MaxUnit, float AmountRightNow) {
  return AmountRightNow / MaxCapacity * MaxUnit;
}

float KvTools::ConvertToValue(float MaxCapacity, float MaxUnit, float AmountinUnits) {
  return AmountinUnits / MaxUnit * MaxCapacity;
}

float KvTools::Rateof(float amount) { return 1.0f / amount; }

std::int32_t KvTools::ToInt(double obj) {
  // NaN would fail both limit tests below and reach the cast, which is undefined for it.
  if (std::isnan(obj)) return 0;
  const double rounded = std::nearbyint(obj);  // the default rounding mode sends halves to even
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(rounded);
}

bool KvTools::Probability(int chancesPercentage) {
  if (chancesPercentage <= 0) {
    gm::Log::error("KvTools.Probability needs a chance of 1 to 100 percent, not " + std::to_string(chancesPercentage) +
                   "; it answers false");
    return false;
  }
  // Whole division makes the chance coarse: 30 gives 3 draws and so one in three, while anything
  // above 50 gives 1 and is certain.
  const int draws = 100 / chancesPercentage;
  if (draws <= 1) return true;
  std::uniform_int_distribution<int> draw(0, draws - 1);
  return draw(RandomSource()) == 0;
}

float KvTools::ClampAngle(float angle) {
  // fmod keeps the sign of the angle: 270 becomes -90, but -270 stays -270.
  const float r = std::fmod(angle, 360.0f);
  return r > 180.0f ? r - 360.0f : r;
}

float KvTools::ClampAngle360(float angle) {
  const float r = std::fmod(angle, 360.0f);
  return r < 0.0f ? r + 360.0f : r;
}

float KvTools::Lin2Log(float val) {
  const float magnitude = std::log(std::fabs(val) + 1.0f);
  return val < 0.0f ? -magnitude : magnitude;
}

glm::vec3 KvTools::Lin2Log(glm::vec3 val) {
  const float length = glm::length(val);
  const float limit = Lin2Log(length);
  // Only the length shrinks and the direction stays: (3, 4, 0) has length 5 and is scaled to ln 6,
  // about 1.79. The zero vector is returned as it is, without a division.
  return length > limit && length > 0.0f ? val / length * limit : val;
}

std::mt19937& KvTools::RandomSource() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}

void KvTools::SeedRandom(std::uint32_t seed) { RandomSource().seed(seed); }

}  // namespace Kelvo
