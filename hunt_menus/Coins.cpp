#include "hunt_menus/Coins.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Kelvo {

int Coins::whole(float coins) { return static_cast<int>(std::nearbyint(coins)); }

std::string Coins::text(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace Kelvo
