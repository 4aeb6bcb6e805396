#include "platform/window/WindowLoop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/SdlInputSource.h"
#include "platform/window/SdlWindow.h"

namespace gm {
namespace {
constexpr Uint32 kUnfocusedWaitMs = 100;  // an unfocused window still redraws a few times a second
}  // namespace

WindowLoop::WindowLoop(Engine& engine, SdlWindow& window, std::shared_ptr<SdlInputSource> input, Hooks hooks)
    : engine_(&engine), window_(&window), input_(std::move(input)), hooks_(std::move(hooks)) {
  // Gives the input source its sizes before the first frame; onResized, if set, is therefore
  // already called during construction.
  refreshSurface();
}

void WindowLoop::run(int frames) {
  // The limit counts from the frames already run: after 10 frames, run(5) stops at 15. A negative
  // count gives -1, meaning no limit.
  const int until = frames < 0 ? -1 : frame_ + frames;
  while (runFrame(until)) {
    if (fixedDelta_ > 0.0f) continue;  // fixed-step runs go as fast as they can draw
    if (!focused_) {
      // With a null event pointer SDL leaves the event in the queue, so an arriving event ends the
      // wait early and pumpEvents() still gets to handle it.
      SDL_WaitEventTimeout(nullptr, kUnfocusedWaitMs);
    } else {
      // With vsync the swap has waited already; the clock still caps drivers that accept vsync and ignore it.
      pacer_.waitForNextFrame();
    }
  }
}

bool WindowLoop::runFrame(int until) {
  if ((until >= 0 && frame_ >= until) || engine_->quitRequested()) return false;
  const int frame = frame_++;
  if (hooks_.beforeFrame) hooks_.beforeFrame(frame);
  pumpEvents();
  // A size change can come without an event (fullscreen on an X server with no
  // window manager): the drawable's own size is what the frame lays out for.
  if (window_->drawableSize() != surface_) refreshSurface();
  if (engine_->quitRequested()) return false;
  const float measured = pacer_.nextDelta();
  const std::uint64_t start = SDL_GetPerformanceCounter();
  const float seconds = fixedDelta_ > 0.0f ? fixedDelta_ : measured;
  engine_->step(hooks_.frameSeconds ? hooks_.frameSeconds(frame, measured) : seconds);
  const std::uint64_t stepped = SDL_GetPerformanceCounter();
  if (hooks_.beforeSwap) hooks_.beforeSwap(frame);
  window_->swap();
  // What a player first sees: the start-up benchmark times the process to this line.
  if (frame == 0) Log::debug("Window: first frame shown");
  noteFrame(start, stepped, SDL_GetPerformanceCounter());
  return true;
}

void WindowLoop::noteFrame(std::uint64_t start, std::uint64_t stepped, std::uint64_t shown) {
  const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [perSecond](std::uint64_t from, std::uint64_t to) {
    return static_cast<float>(static_cast<double>(to - from) / perSecond);
  };
  const float drawing = hooks_.drawingSeconds ? static_cast<float>(hooks_.drawingSeconds()) : 0.0f;
  // The first frame has no predecessor. Its 0 makes FrameStats skip the frame rate sample.
  const float frame = lastFrameStart_ == 0 ? 0.0f : seconds(lastFrameStart_, start);
  // Drawing happens inside the engine step, so it is moved from logic to drawing: a 10 ms step
  // with 6 ms of drawing and a 2 ms swap counts as 4 ms logic and 8 ms drawing.
  stats_.add(frame, std::max(0.0f, seconds(start, stepped) - drawing), drawing + seconds(stepped, shown));
  lastFrameStart_ = start;
}

void WindowLoop::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        engine_->requestQuit();
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        changeFocus(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        changeFocus(true);
        break;
      default:
        input_->handle(event);
        break;
    }
  }
}

void WindowLoop::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      changeFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      changeFocus(true);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      refreshSurface();
      break;
    default:
      break;
  }
}

void WindowLoop::changeFocus(bool focused) {
  // Focus and app background events can both report the same change; this keeps the engine and the
  // hook from hearing it twice.
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) input_->forgetFingers();
  engine_->setFocus(focused);
  engine_->setPaused(!focused);
  if (hooks_.onFocusChanged) hooks_.onFocusChanged(focused);
}

void WindowLoop::refreshSurface() {
  const glm::ivec2 drawable = window_->drawableSize();
  surface_ = drawable;
  input_->setSurface(window_->windowSize(), drawable);
  if (hooks_.onResized) hooks_.onResized(drawable);
}

}  // namespace gm
