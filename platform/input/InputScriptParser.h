#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/RecordedSession.h"
#include "platform/input/ScriptedInputEvent.h"
#include "platform/services/RuntimePlatform.h"

namespace gm {

struct ParsedInputScript {
  std::vector<ScriptedInputEvent> events;  // in file order, drags expanded
  std::optional<RuntimePlatform> platform;
  RecordedSession session;  // what a recording says about its session, markers included
  std::string error;        // empty when the script is good; events are then empty otherwise
};

// The most events a script may expand to, drags counted frame by frame; also
// the most frame times and markers it may carry.
inline constexpr std::size_t kMaxScriptEvents = 1000000;
// The longest frame a recording may carry, microseconds (the engine caps a
// frame's scaled time at a third of a second anyway).
inline constexpr int kMaxFrameMicros = 10000000;

// The most saved values a recording may carry, and their sizes.
inline constexpr std::size_t kMaxRecordedPreferences = 100000;
inline constexpr std::size_t kMaxRecordedKeyBytes = 1024;
inline constexpr std::size_t kMaxRecordedValueBytes = 1u << 20;

// Reads the JSON timeline format described at ScriptedInputSource.
ParsedInputScript parseInputScript(std::string_view text);

}  // namespace gm
