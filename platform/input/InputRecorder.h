#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/input/RecordedSession.h"
#include "platform/services/RuntimePlatform.h"

namespace gm {

struct InputEvent;

// Writes down a session's whole input, frame by frame, as a script that
// --script plays back: every event the sources gave, each frame's real time
// when it was not the fixed step, the markers the player dropped, and what a
// replay needs to come out the same (the session fields). The text grows as
// the frames run, so what is recorded so far can be written at any moment,
// even from a fatal signal's handler.
class InputRecorder : public EngineSystem {
 public:
  InputRecorder(const RecordedSession& session, RuntimePlatform platform, float fixedDelta);

  // The current engine's recorder, or none.
  static InputRecorder* find();
  // The drawable's size once a window is open (the session fields are written again).
  void setScreen(glm::ivec2 pixels);

  void beginFrame(Engine& engine) override;
  // The window took a new size or lost or regained focus, before the next frame.
  void noteScreen(glm::ivec2 pixels);
  void noteFocus(bool focused);
  // A place the player marks, at the frame running now; its number (1, 2, ...).
  int addMarker();
  int markerCount() const { return markers_; }
  int frames() const { return frames_; }
  // Once a recording holds as many events or frames as a script may, it
  // stops growing (one log line says so) and stays playable up to there.
  bool full() const { return full_; }

  // The recording so far as a script; endState (a JSON object, see
  // SessionSnapshot) is what the session ended in, when known.
  std::string text(std::string_view endState = {}) const;
  // The recording so far to an open file with nothing but write(2): for a
  // fatal signal's handler, where nothing may allocate.
  void writeRaw(int fd) const noexcept;

 private:
  void appendEvent(int frame, const InputEvent& event);
  int nextFrame() const { return frame_ + 1; }
  void appendEntry(std::string_view entry);
  void appendFrameTime(int micros);
  void stopGrowing(std::string_view why);

  RecordedSession session_;
  RuntimePlatform platform_;
  std::string head_;    // the session fields and the opening of "events"
  std::string events_;  // the events, one a line
  std::string times_;   // the frame times, microseconds
  std::string entry_;   // one event being written, kept to spare allocations
  float fixedDelta_;
  bool variableTimes_ = false;  // some frame did not step the fixed delta
  int frames_ = 0;
  std::size_t eventCount_ = 0;
  int markers_ = 0;
  int frame_ = -1;  // the frame running now
  glm::ivec2 lastScreen_{0};
  bool full_ = false;
};

}  // namespace gm
