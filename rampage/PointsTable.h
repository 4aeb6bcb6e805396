#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace rampage {

// Points of a hit by the tag of the hit body's parent: the one table that the
// collision handler, the score and the points label share, and whose tags the
// objectives count kills by. Tags compare exactly, case-sensitively.
class PointsTable {
 public:
  PointsTable() = delete;

  // Empty for a tag that is worth nothing ("Poles", "Fence", "", ...).
  static std::optional<std::int32_t> pointsFor(std::string_view parentTag);
  // Sets target to the tag's points; leaves it unchanged for any other tag.
  static bool lookup(std::string_view parentTag, std::int32_t& target);
};

}  // namespace rampage
