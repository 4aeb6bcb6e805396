#pragma once
#include <cstdint>

namespace gm {

// Names one started tween; stays safe to use after the tween has ended.
struct TweenHandle {
  std::uint64_t id = 0;  // 0 names no tween
  bool valid() const { return id != 0; }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

}  // namespace gm
