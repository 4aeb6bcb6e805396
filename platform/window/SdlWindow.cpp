/*
 * Opens a window with an OpenGL context through SDL and wraps the calls that act on it. open goes
 * through fixed stages: look at the environment, narrow the driver choice, start SDL, check the
 * driver it settled on, then create the window and its context and set the swap interval. Each
 * failure fills error and returns null. Once the SdlWindow object exists, its destructor releases
 * whatever was reached; before that, open has to undo the SDL start itself.
 */
#include "platform/window/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace gm {
namespace {

// Desktop GL 3.3 core; in the browser OpenGL ES 3.0, which is WebGL2.
void requestContext() {
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

Uint32 windowFlags(const WindowConfig& config) {
  // The high-DPI flag is what lets drawableSize report more pixels than windowSize has points.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  return flags;
}

// With no display SDL falls back to drivers that draw nowhere; a window
// nobody can see is only wanted when the user picked such a driver. The
// browser's page is always there.
bool noDisplayNamed() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
         std::getenv("WAYLAND_DISPLAY") == nullptr;
#endif
}

// The displays the environment names, for saying which could not be opened.
std::string namedDisplays() {
  std::string names;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr) continue;
    // With DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 this builds ":0" (DISPLAY) or "wayland-0"
    // (WAYLAND_DISPLAY). With neither set the result stays empty, which open uses to choose its
    // message.
    names += (names.empty() ? "" : " or ") + std::string("\"") + value + "\" (" + variable + ")";
  }
  return names;
}

std::string displayNotOpened() { return "the display " + namedDisplays() + " could not be opened"; }

// With only one kind of display named, SDL tries only that kind: a display
// that does not answer is then reported as such, not probed past to others.
void keepToTheNamedDisplay() {
#ifndef __EMSCRIPTEN__
  if (std::getenv("SDL_VIDEODRIVER") != nullptr) return;
  const bool x11 = std::getenv("DISPLAY") != nullptr;
  const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
  // Unequal means exactly one is set; with both set SDL keeps its own order. SDL reads the hint
  // while video starts, so this must run before SDL_InitSubSystem.
  if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
#endif
}

// Gives an answer only after video has started, because the current driver is null until then. A
// driver chosen through SDL_VIDEODRIVER is accepted whatever its name.
bool drawsNowhere() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::getenv("SDL_VIDEODRIVER") != nullptr) return false;
  const std::string_view name(driver);
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowConfig& config, std::string& error) {
  if (noDisplayNamed()) {
    error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  keepToTheNamedDisplay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    // No display is named here when only SDL_VIDEODRIVER is set, or in a browser; SDL's own reason
    // is then the useful one.
    error = namedDisplays().empty() ? std::string("no display found (") + SDL_GetError() + ")" : displayNotOpened();
    return nullptr;
  }
  if (drawsNowhere()) {
    // No SdlWindow exists yet whose destructor would do this, so the start above is balanced by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    error = displayNotOpened();
    return nullptr;
  }
  // Touch screens report fingers; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL picks the window's pixel format from these attributes, so they have to be set before
  // SDL_CreateWindow.
  requestContext();
  // The constructor is private, which rules out std::make_unique. From here on an early return
  // runs the destructor, which skips a null context or window and stops the subsystems.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                     config.height, windowFlags(config));
  if (window->window_ == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) {
    error = std::string("cannot create an OpenGL context (3.3 core, or WebGL2 in a browser): ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, static_cast<SDL_GLContext>(window->context_));
  if (config.vsync) {
    // Adaptive vsync first, plain vsync when the driver refuses it.
    window->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    if (!window->vsync_) Log::debug("Window: vsync is not available, frames are paced by the clock");
  } else {
    // Set explicitly, since a driver's default may be to wait for the display.
    SDL_GL_SetSwapInterval(0);
  }
  return window;
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it belongs to, and SDL last. The subsystems are reference
  // counted, so the flags here must match those that open started.
  if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

glm::ivec2 SdlWindow::windowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::drawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A negative index means SDL found no display for the window, and a refresh rate of 0 means it
  // is unspecified; both give 60.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::resize(glm::ivec2 points) { SDL_SetWindowSize(window_, points.x, points.y); }

bool SdlWindow::setFullscreen(bool fullscreen) {
  return SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test also holds
// for the mode setFullscreen asks for.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace gm
