#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/RecordedSession.h"
#include "platform/input/ScriptedInputEvent.h"
#include "platform/input_state/InputSource.h"
#include "platform/services/RuntimePlatform.h"

namespace gm {

// Plays a timeline of input events by engine frame, for tests and demos.
//
// JSON form:
//   {"platform": "phone",
//    "events": [{"frame": 3, "touch": "down", "finger": 0, "x": 120, "y": 80},
//               {"frame": 5, "drag": {"finger": 0, "from": [120, 80], "to": [220, 80], "frames": 10}},
//               {"frame": 20, "drag": {"finger": 1, "from": [9, 9], "to": [60, 9], "frames": 5, "hold": true}},
//               {"frame": 10, "key": "down", "name": "Space"},
//               {"frame": 12, "mouse": "down", "x": 400, "y": 300, "button": 0}]}
// touch: down, move, up, cancel; mouse: move, down, up; key: down, up; a held
// drag leaves its finger down until a touch up; stick: the gamepad's [x, y];
// marker: a place the player marked. A recording (InputRecorder) adds what its
// session was: game, scene, version, window, screen, seed, windowed, frames,
// frameTimes (microseconds a frame), preferences (every saved value at the
// start, by key) and end (what it ended in).
class ScriptedInputSource : public InputSource {
 public:
  struct Loaded;

  ScriptedInputSource() = default;
  explicit ScriptedInputSource(std::vector<ScriptedInputEvent> timeline,
                               std::optional<RuntimePlatform> platform = std::nullopt, RecordedSession session = {});

  // A bad script gives a clear message (line and column, or the event and field)
  // and a source with an empty timeline; the message is also logged as an error.
  [[nodiscard]] static Loaded fromJson(std::string_view text);
  // Only a regular file of at most kMaxFileBytes is read.
  [[nodiscard]] static Loaded fromFile(const std::filesystem::path& file);
  // Large enough for hours of a recorded session (frame times and events).
  static constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;

  // Delivers every event due by `frame` not yet delivered (a source added late catches up at once).
  void poll(int frame, std::vector<InputEvent>& out) override;

  const std::vector<ScriptedInputEvent>& timeline() const { return timeline_; }
  std::optional<RuntimePlatform> platform() const { return platform_; }
  // What a recording says about its session; empty fields in a hand-written script.
  const RecordedSession& session() const { return session_; }
  [[nodiscard]] bool finished() const { return next_ >= timeline_.size(); }

 private:
  std::vector<ScriptedInputEvent> timeline_;  // sorted by frame, file order kept within a frame
  std::optional<RuntimePlatform> platform_;
  RecordedSession session_;
  std::size_t next_ = 0;
  std::size_t nextMarker_ = 0;
};

struct [[nodiscard]] ScriptedInputSource::Loaded {
  std::shared_ptr<ScriptedInputSource> source;  // never empty
  std::string error;                            // empty when the script was good
  [[nodiscard]] bool ok() const { return error.empty(); }
};

}  // namespace gm
