#pragma once
#include <functional>
#include <memory>

#include "platform/window/WindowLoop.h"

struct GameOptions;

namespace gm {
class Engine;
class GlRenderBackend;
class RenderSystem;
class SdlInputSource;
class SdlWindow;
class TimedRenderBackend;
}  // namespace gm

// A game in a window: OpenGL drawing, SDL sound and input, the window's own
// keys and the screenshots asked for. open() and close() bracket the frames;
// the desktop runs them all in runWindowed, the browser one per animation frame.
class WindowedRun {
 public:
  WindowedRun(const GameOptions& options, gm::Engine& engine);
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;

  // Opens the window, then builds the first scene (loadScene). 0 when the
  // frames can start; else the exit code: 2 when the scene failed, 3 when no
  // window or drawing can be had.
  int open(const std::function<bool()>& loadScene);
  // One frame, paced by the caller; false once the run is over.
  bool frame();
  // Every frame, paced by the window.
  void runAll();
  // The window takes this size in screen points; the frames after it lay out for it.
  void resizeWindow(glm::ivec2 points);
  // Takes down drawing, sound and input; the exit code: 4 when an asked-for
  // screenshot was not written, else 0.
  int close();

 private:
  void startSound();
  gm::WindowLoop::Hooks makeHooks();
  void addWindowControls();

  const GameOptions& options_;
  gm::Engine& engine_;
  std::unique_ptr<gm::SdlWindow> window_;
  gm::GlRenderBackend* gl_ = nullptr;  // inside timing_
  const gm::TimedRenderBackend* timing_ = nullptr;
  gm::RenderSystem* render_ = nullptr;                     // owns timing_ when there is one
  std::unique_ptr<gm::TimedRenderBackend> unusedBackend_;  // the backend, when no render system takes it
  std::shared_ptr<gm::SdlInputSource> input_;
  std::unique_ptr<gm::WindowLoop> loop_;
  bool pausedBeforeFocusLoss_ = false;
  bool shotTaken_ = false;
  bool closed_ = false;
  bool fixedStep_ = false;  // a reproducible run: frames step the engine's fixed delta
};

// Opens the window, then builds the first scene (loadScene; false stops with
// exit code 2) and runs it with OpenGL drawing and SDL sound and input.
// Returns the exit code: 3 when no window can be opened, 4 when an asked-for
// screenshot was not written.
int runWindowed(const GameOptions& options, gm::Engine& engine, const std::function<bool()>& loadScene);
