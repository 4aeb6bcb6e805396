#pragma once
#include <cstdint>

namespace rampage {

// The animal kinds a career level can ask to be killed, in the order the
// objectives dialog refreshes its icons.
enum class ObjectiveKind : std::uint8_t {
  zebra,
  lion,
  cheetah,
  panther,
  elephant,
  deer,
  hippo,
  wolf,
  bear,
  gorilla,
  hunter
};

inline constexpr int kObjectiveKindCount = 11;

}  // namespace rampage
