#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "rampage_levels/ObjectiveKind.h"

namespace rampage {

// The career's per-level kill targets and every level's time limit.
class CareerLevels {
 public:
  struct Target {
    ObjectiveKind kind;
    std::int32_t count;
  };

  static constexpr int kLevelCount = 15;
  static constexpr int kSlotCount = 8;  // icon places in the objectives dialog

  CareerLevels() = delete;

  static bool isCareerLevel(int level) { return level >= 1 && level <= kLevelCount; }
  // The targets of a career level in slot order; empty for any other level number.
  static std::span<const Target> targetsOf(int level);
  // Seconds to play level 0 (free play) to 15; none for other numbers.
  static std::optional<float> timeLimitOf(int level);
};

}  // namespace rampage
