#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/MarkerGesture.h"
#include "platform/window/FrameStats.h"

namespace gm {

// The player's controls of the window itself, in every scene of both games:
// F11 or Alt+Enter toggles fullscreen, F3 a small overlay with frames per
// second and the frame's logic / drawing split, F4 drops a marker in the
// session's recording (the frame number, so a bug report can say "here"; on
// a phone, three fingers held still for a second, MarkerGesture),
// M mutes, - and = change the master volume (shown briefly on screen). Lives
// on an object kept across scene loads; reads the engine's input, so scripted
// runs can press them too, and headless runs have them as well.
class WindowControls : public Behaviour {
 public:
  std::function<void()> toggleFullscreen;
  const FrameStats* stats = nullptr;  // valid while the window loop runs
  bool overlayShown = false;

  void onFrame() override;
  void onGui(Gui& gui) override;

 private:
  void handleKeys();
  void dropMarker();
  void announce(std::string text);

  std::string message_;
  double messageUntil_ = 0.0;  // real time
  std::string overlayText_;
  std::string markerText_;  // the last marker dropped, for the overlay
  MarkerGesture markerGesture_;
};

}  // namespace gm
