#pragma once
#include <functional>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/window/FramePacer.h"
#include "platform/window/FrameStats.h"

union SDL_Event;

namespace gm {

class Engine;
class SdlWindow;
class SdlInputSource;

// Drives the engine from the window: events, one engine step, swap. Focus loss
// releases input, pauses sound (through onFocusChanged) and tells the
// behaviours; the loop then runs slowly until focus comes back.
class WindowLoop {
 public:
  struct Hooks {
    std::function<void(bool focused)> onFocusChanged;    // sound pause and resume
    std::function<void(glm::ivec2 drawable)> onResized;  // drawable pixels
    std::function<void(int frame)> beforeFrame;          // before the frame's events are read
    std::function<void(int frame)> beforeSwap;           // the frame is drawn, not yet shown
    std::function<double()> drawingSeconds;              // of the step just run, for the frame stats
    // The seconds the frame steps by, given the measured real time (a replay's
    // recorded times, a recording's rounded ones); unset: as useFixedDelta says.
    std::function<float(int frame, float measured)> frameSeconds;
  };

  WindowLoop(Engine& engine, SdlWindow& window, std::shared_ptr<SdlInputSource> input, Hooks hooks);

  // Every frame steps by this many seconds instead of the measured real time,
  // so a windowed run matches a headless one step for step, and the frames
  // run unpaced. 0: real time.
  void useFixedDelta(float seconds) { fixedDelta_ = seconds; }
  void setPacing(double targetFps) { pacer_ = FramePacer(targetFps); }
  // Runs frames until the engine quits or, when frames >= 0, that many more frames have run.
  void run(int frames);
  // One frame, unpaced, for callers that own the pacing (the browser's
  // animation frames); false, without running one, once the engine quit or,
  // when until >= 0, the loop's frame count reached it.
  bool runFrame(int until);
  bool focused() const { return focused_; }
  const FrameStats& stats() const { return stats_; }

 private:
  void pumpEvents();
  void noteFrame(std::uint64_t start, std::uint64_t stepped, std::uint64_t shown);
  void handleWindowEvent(const SDL_Event& event);
  void changeFocus(bool focused);
  void refreshSurface();

  Engine* engine_;
  SdlWindow* window_;
  std::shared_ptr<SdlInputSource> input_;
  Hooks hooks_;
  FramePacer pacer_;
  float fixedDelta_ = 0.0f;
  FrameStats stats_;
  std::uint64_t lastFrameStart_ = 0;
  glm::ivec2 surface_{0};  // the drawable size the engine last laid out for
  int frame_ = 0;          // frames run so far
  bool focused_ = true;
};

}  // namespace gm
