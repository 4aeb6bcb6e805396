#pragma once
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

// Reads the JSON timeline format described at ScriptedInputSource.
ParsedInputScript parseInputScript(std::string_view text);

}  // namespace gm
