#include "platform/input/KeyNames.h"

#include <array>

namespace gm {
namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "Escape", "Space", "Return", "Backspace", "Tab", "Up", "Down", "Left", "Right",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "F1", "F2", "F3", "F4",
};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

std::string_view keyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace gm
