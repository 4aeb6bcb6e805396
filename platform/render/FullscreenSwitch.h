#pragma once
#include <functional>

namespace gm {

// The player's fullscreen choice, kept under a key of the platform. A window
// installs how it goes fullscreen; without a window (headless, or before one
// opens) the choice is only stored, and the next window opens with it.
class FullscreenSwitch {
 public:
  static constexpr const char* kKey = "platform.fullscreen";  // int, 1 = fullscreen

  // `apply` turns fullscreen on or off and says whether it could; null removes it.
  static void install(std::function<bool(bool fullscreen)> apply);
  static bool installed();
  static bool on();
  // Applied through the installed window first; stored only when that worked.
  static void set(bool fullscreen);
};

}  // namespace gm
