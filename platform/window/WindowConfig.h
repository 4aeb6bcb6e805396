#pragma once
#include <string>

namespace gm {

// How the game window opens. Sizes are in screen points; on high-DPI screens the
// drawable has more pixels than that.
struct WindowConfig {
  std::string title = "Gravmoor";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;  // benchmarks and tests may draw without showing the window
};

}  // namespace gm
