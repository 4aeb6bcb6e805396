/*
 * Keeps named axis values in a small array searched linearly; only the first used_ slots are live.
 */
#include "platform/input_state/ScreenAxes.h"

#include <algorithm>

namespace gm {

bool ScreenAxes::set(std::string_view name, float value) {
  const float clamped = std::clamp(value, -1.0f, 1.0f);
  for (std::size_t i = 0; i < used_; ++i) {
    if (slots_[i].name == name) {
      slots_[i].value = clamped;
      return true;
    }
  }
  // A full table refuses only new names; known ones were updated above.
  if (used_ == kSlots) return false;
  slots_[used_].name.assign(name);
  slots_[used_].value = clamped;
  ++used_;
  return true;
}

float ScreenAxes::value(std::string_view name) const {
  for (std::size_t i = 0; i < used_; ++i) {
    if (slots_[i].name == name) return slots_[i].value;
  }
  return 0.0f;
}

void ScreenAxes::clear() {
  // Names keep their slots, so setting them again needs no new one.
  for (std::size_t i = 0; i < used_; ++i) slots_[i].value = 0.0f;
}

}  // namespace gm
