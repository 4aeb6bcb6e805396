#pragma once
#include <cstdint>
#include <limits>

namespace gm {

// Names one started task; stays safe to use after the task has ended.
struct TaskHandle {
  std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t generation = 0;
  bool valid() const { return index != std::numeric_limits<std::uint32_t>::max(); }
  friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

}  // namespace gm
