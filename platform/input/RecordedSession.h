#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/prefs/PreferenceValue.h"
#include "platform/services/LocalDateTime.h"

namespace gm {

// A place the player marked during a recorded session ("here"), by frame.
struct SessionMarker {
  int frame = 0;
  int number = 0;  // 1 for the session's first marker
};

// What the window did before a frame of a recorded session: took a new size,
// or lost or regained focus.
struct WindowChange {
  int frame = 0;
  std::optional<glm::ivec2> screen;  // the drawable's new size, pixels
  std::optional<bool> focused;
};

// What a recording says about the session it was made in, so that a replay of
// it comes out the same. Every field is optional in a script written by hand.
struct RecordedSession {
  std::string game;
  std::string scene;
  std::string version;
  std::optional<glm::ivec2> window;  // the window's size, screen points
  std::optional<glm::ivec2> screen;  // the drawable's size, pixels
  std::optional<std::uint32_t> seed;
  std::optional<LocalDateTime> clock;  // the local clock when the session started
  bool windowed = false;               // made in a window (the adverts showed their stand-ins)
  // Every saved value when the session started; a replay runs on a copy of
  // them in memory, never on the player's own store. None: not said.
  std::optional<std::vector<PreferenceChange>> preferences;
  std::vector<int> frameMicros;  // each frame's real time from frame 0; empty: the fixed step
  int frames = -1;               // frames the session ran; -1: not said
  std::vector<SessionMarker> markers;
  std::vector<WindowChange> windowChanges;  // in frame order
  std::string endState;                     // what the session ended in (JSON text), to check a replay against
};

// The seconds a frame of `micros` real microseconds steps the engine by. The
// window rounds a recorded session's frame times to whole microseconds and
// steps this, so a replay steps exactly the same floats.
inline float frameSecondsFromMicros(int micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

// A measured frame time as the window steps it while a session is recorded: whole microseconds, at least one.
inline float roundedFrameSeconds(float measured) {
  const double micros = static_cast<double>(measured) * 1e6 + 0.5;
  return frameSecondsFromMicros(micros < 1.0 ? 1 : micros > 1e9 ? 1000000000 : static_cast<int>(micros));
}

}  // namespace gm
