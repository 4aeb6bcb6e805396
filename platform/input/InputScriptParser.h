#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptedInputEvent.h"
#include "platform/services/RuntimePlatform.h"

namespace gm {

struct ParsedInputScript {
  std::vector<ScriptedInputEvent> events;  // in file order, drags expanded
  std::optional<RuntimePlatform> platform;
  std::string error;  // empty when the script is good; events are then empty otherwise
};

// The most events a script may expand to, drags counted frame by frame.
inline constexpr std::size_t kMaxScriptEvents = 1000000;

// Reads the JSON timeline format described at ScriptedInputSource.
ParsedInputScript parseInputScript(std::string_view text);

}  // namespace gm
