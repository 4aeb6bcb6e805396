#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/window/WindowConfig.h"

struct SDL_Window;

namespace gm {

// The SDL window with its OpenGL 3.3 core context. SDL video stays initialised
// for as long as the window lives.
class SdlWindow {
 public:
  // Opens the window, or returns null and fills error with the reason.
  static std::unique_ptr<SdlWindow> open(const WindowConfig& config, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  glm::ivec2 windowSize() const;    // screen points
  glm::ivec2 drawableSize() const;  // pixels; larger than the window on high-DPI screens
  void swap();
  void setTitle(const std::string& title);
  // Screen points; the loop hears of the new drawable size through SDL's events.
  void resize(glm::ivec2 points);
  // Fullscreen on the window's display at the display's own size, or back to a window.
  bool setFullscreen(bool fullscreen);
  bool fullscreen() const;
  SDL_Window* handle() const { return window_; }
  bool vsyncOn() const { return vsync_; }
  // The refresh rate of the window's display, or 60 when the display does not say.
  int refreshRate() const;

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = false;
};

}  // namespace gm
