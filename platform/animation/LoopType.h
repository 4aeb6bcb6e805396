#pragma once
#include <optional>
#include <string_view>

namespace gm {

// What a tween does when it reaches its end.
enum class LoopType {
  None,      // stop there
  Loop,      // jump back to the start value and run again
  PingPong,  // run back to the start value, then forward again
};

// "none", "loop", "pingPong" in any letter case; empty for an unknown name.
std::optional<LoopType> loopTypeFromName(std::string_view name);

}  // namespace gm
