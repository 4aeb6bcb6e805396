/*
 * Maps keys to their script names and back through one table whose positions are the Key values.
 * Turning a key into a name is a direct index, while reading a name searches that table, then the
 * aliases, then single digits. Aliases work one way: "Esc" reads as Escape, which is written back
 * as "Escape".
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

namespace gm {
namespace {

// Order must match the Key enum, since the index is the key's value: entry 9 is "A" and Key::A is
// 9. A name out of place would silently shift keys.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "Escape",
    "Space",
    "Return",
    "Backspace",
    "Tab",
    "Up",
    "Down",
    "Left",
    "Right",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Num0",
    "Num1",
    "Num2",
    "Num3",
    "Num4",
    "Num5",
    "Num6",
    "Num7",
    "Num8",
    "Num9",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "F1",
    "F2",
    "F3",
    "F4",
    "Minus",
    "Equals",
    "F11",
    "LeftAlt",
    "RightAlt",
    "GamepadA",
    "GamepadB",
    "GamepadX",
    "GamepadY",
    "GamepadBack",
    "GamepadStart",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
};

// Other names people write for the same keys.
constexpr std::array<std::pair<std::string_view, Key>, 15> kAliases{{
    {"Enter", Key::Return},
    {"Esc", Key::Escape},
    {"Back", Key::Escape},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Shift", Key::LeftShift},
    {"Ctrl", Key::LeftControl},
    {"Control", Key::LeftControl},
    {"Alt", Key::LeftAlt},
    {"0", Key::Num0},
    {"-", Key::Minus},
    {"=", Key::Equals},
    {"Plus", Key::Equals},
}};

}  // namespace

// Matching is exact and case-sensitive, so "space" finds nothing.
std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  for (const auto& [alias, key] : kAliases) {
    if (alias == name) return key;
  }
  // A single digit names its key on the digit row, as a single letter does.
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
    // "7" gives Num1 + 6, which is Num7; "0" was already caught as an alias.
    return static_cast<Key>(static_cast<int>(Key::Num1) + (name[0] - '1'));
  }
  return std::nullopt;
}

std::string_view keyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  // Key::Count or anything above it gives an empty view.
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace gm
