#pragma once
#include <optional>
#include <string_view>

#include "platform/input_state/Key.h"

namespace gm {

// Key names as scripts write them: "Space", "Escape", "A", "Num1", "LeftShift",
// "F1", "GamepadA", ...; common aliases ("Enter", "Esc", "ArrowUp", "Ctrl", "1") too.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace gm
