#pragma once
#include <array>
#include <string>
#include <string_view>

namespace gm {

// Axis values that on-screen controls feed ("Horizontal" from a stick the
// finger drags), added to what the keys and sticks give the same names.
// A few fixed slots: setting a known name never allocates.
class ScreenAxes {
 public:
  static constexpr std::size_t kSlots = 8;

  // value is clamped to -1..1; a ninth name is refused (returns false).
  bool set(std::string_view name, float value);
  // 0 for a name nothing has set.
  float value(std::string_view name) const;
  void clear();

 private:
  struct Slot {
    std::string name;
    float value = 0.0f;
  };
  std::array<Slot, kSlots> slots_;
  std::size_t used_ = 0;
};

}  // namespace gm
