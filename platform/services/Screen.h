#pragma once
#include <cstdint>

#include "platform/core/Event.h"

namespace gm {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

// The device's screen, process-wide. The window sets it on open and resize;
// headless runs keep 1280 x 720 at 96 dpi unless a test sets it.
class Screen {
 public:
  static int width();   // pixels
  static int height();  // pixels
  // A change of size tells sizeChanged's listeners at once (the window calls
  // this between frames), so screen-fit layouts follow the window.
  static void setResolution(int width, int height);
  static Event<>& sizeChanged();
  // The layouts' units changed (the player's interface size): listeners fit
  // again as after a change of size.
  static void relayout();
  // Counts the changes of size, for consumers that look on their own frame.
  static std::uint64_t sizeVersion();
  static float dpi();
  static void setDpi(float dpi);
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation orientation);
  // Back to the headless defaults; for tests.
  static void reset();
};

}  // namespace gm
