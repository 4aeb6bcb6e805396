/*
 * Maps tags to points by scanning a small constant table in order; the second form builds on the
 * first, so the two cannot disagree.
 */
#include "rampage/PointsTable.h"

#include <array>
#include <utility>

namespace rampage {

namespace {

// The scenes' tag spellings, misspellings included.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 12> kPoints{{
    {"cheetah", 25},
    {"hipo", 35},
    {"panther", 15},
    {"zebra", 10},
    {"uncatagory", 30},
    {"wolf", 15},
    {"elephent", 25},
    {"gorila", 15},
    {"deer", 10},
    {"beer", 20},
    {"hunter_parent", 15},
    {"lion", 20},
}};

}  // namespace

std::optional<std::int32_t> PointsTable::pointsFor(std::string_view parentTag) {
  for (const auto& [tag, points] : kPoints) {
    if (tag == parentTag) return points;
  }
  return std::nullopt;
}

bool PointsTable::lookup(std::string_view parentTag, std::int32_t& target) {
  const auto points = pointsFor(parentTag);
  // The result tells a miss from a hit: "wolf" writes 15 and returns true.
  if (points) target = *points;
  return points.has_value();
}

}  // namespace rampage
