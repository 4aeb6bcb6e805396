/*
 * Holds the career's fixed tables and answers lookups by level number. The two tables are indexed
 * differently: targets start at level 1, while time limits have an extra first entry for free
 * play. Both lookups check the range before indexing and return an empty result for a number
 * outside it.
 */
#include "rampage_levels/CareerLevels.h"

#include <vector>

namespace rampage {

namespace {

using K = ObjectiveKind;
using Target = CareerLevels::Target;

// Index 0 is level 1. The first target of a level takes the dialog's first slot.
const std::array<std::vector<Target>, CareerLevels::kLevelCount> kTargets{{
    {{K::lion, 1}, {K::deer, 2}},
    {{K::cheetah, 1}, {K::zebra, 1}},
    {{K::bear, 1}, {K::wolf, 1}},
    {{K::lion, 1}, {K::panther, 1}},
    {{K::hippo, 1}, {K::deer, 2}},
    {{K::zebra, 2}, {K::wolf, 2}, {K::bear, 1}, {K::lion, 1}},
    {{K::deer, 2}, {K::cheetah, 1}, {K::panther, 1}},
    {{K::bear, 2}, {K::lion, 2}, {K::hippo, 1}, {K::zebra, 2}},
    {{K::lion, 2}, {K::wolf, 2}, {K::cheetah, 2}, {K::panther, 1}},
    {{K::gorilla, 1}, {K::panther, 2}, {K::cheetah, 1}, {K::deer, 2}, {K::hippo, 1}, {K::elephant, 1}},
    {{K::lion, 1}, {K::deer, 2}, {K::wolf, 2}, {K::zebra, 2}, {K::cheetah, 1}, {K::elephant, 2}},
    {{K::zebra, 3}, {K::cheetah, 2}, {K::bear, 2}, {K::panther, 1}, {K::wolf, 1}, {K::hunter, 1}},
    {{K::lion, 1}, {K::deer, 2}, {K::zebra, 1}, {K::wolf, 1}, {K::hippo, 1}, {K::panther, 1}, {K::hunter, 1}},
    {{K::deer, 1}, {K::wolf, 2}, {K::bear, 1}, {K::cheetah, 1}, {K::lion, 2}, {K::hippo, 1}, {K::hunter, 2}},
    {{K::cheetah, 1},
     {K::deer, 1},
     {K::gorilla, 1},
     {K::bear, 2},
     {K::zebra, 2},
     {K::hippo, 1},
     {K::panther, 1},
     {K::hunter, 2}},
}};

// Index 0 is free play. Level 4 has less time than level 3, as the career was tuned.
constexpr std::array<float, CareerLevels::kLevelCount + 1> kTimeLimits{2000, 150, 220, 250, 230, 300, 400, 400,
                                                                       500,  550, 600, 600, 600, 600, 600, 600};

}  // namespace

// The span views the static table, so the caller owns nothing. The vectors are built during
// start-up, so static initialisers in other source files must not call this.
std::span<const Target> CareerLevels::targetsOf(int level) {
  if (!isCareerLevel(level)) return {};
  // Level 4 reads entry 3, one lion and one panther. The check above keeps level 0 from wrapping
  // to a huge index.
  return kTargets[static_cast<std::size_t>(level - 1)];
}

std::optional<float> CareerLevels::timeLimitOf(int level) {
  if (level < 0 || level > kLevelCount) return std::nullopt;
  // No shift here, as entry 0 is in use: level 4 reads entry 4, 230 seconds.
  return kTimeLimits[static_cast<std::size_t>(level)];
}

}  // namespace rampage
