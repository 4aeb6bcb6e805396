#pragma once
#include <cstdint>

namespace Kelvo {

// A coordinate axis; the value is the index of the coordinate.
enum class Axis : std::int32_t { x = 0, y = 1, z = 2 };

}  // namespace Kelvo
