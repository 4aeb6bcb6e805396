// The window's loop with a real SDL window: run under Xvfb (the test starts
// itself there when no display is set).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/SdlInputSource.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/WindowLoop.h"
#include "tests/window/AppProcess.h"

namespace {

// Logs both callbacks into one list, so the test can check their order relative to each other as
// well as their number.
class FocusRecorder : public gm::Behaviour {
 public:
  void onFocusChanged(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
  void onPauseChanged(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string> events;
};

// SDL_Event is a union, so the window and key fields share storage. A caller sets just one of
// them; the other keeps its default of zero and writes only zeros.
void push(Uint32 type, Uint8 windowEvent = 0, SDL_Scancode key = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.window.event = windowEvent;
  e.key.keysym.scancode = key;
  SDL_PushEvent(&e);
}

// Returns void because ASSERT_NE leaves the function with a plain return when the window can't be
// opened.
void checkFocusHandling() {
  std::string error;
  gm::WindowConfig config;
  config.width = 320;
  config.height = 240;
  auto window = gm::SdlWindow::open(config, error);
  ASSERT_NE(window, nullptr) << error;
  gm::Engine engine(gm::EngineConfig{.installRuntimeSystems = false});
  auto& recorder = engine.createObject("Listener").addComponent<FocusRecorder>();
  auto input = std::make_shared<gm::SdlInputSource>();
  engine.input().addSource(input);
  std::vector<bool> soundFocus;
  gm::WindowLoop::Hooks hooks;
  hooks.onFocusChanged = [&](bool focused) { soundFocus.push_back(focused); };
  // The engine and the loop share one input source, so a key the loop takes from SDL's queue shows
  // up in engine.input().
  gm::WindowLoop loop(engine, *window, input, std::move(hooks));
  loop.useFixedDelta(1.0f / 60.0f);
  push(SDL_KEYDOWN, 0, SDL_SCANCODE_W);
  loop.run(1);
  EXPECT_EQ(engine.input().axis("Vertical"), 1.0f);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  loop.run(1);
  EXPECT_FALSE(loop.focused());
  EXPECT_EQ(engine.input().axis("Vertical"), 0.0f) << "a held key is let go when focus goes";
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);  // repeated: reported once
  loop.run(1);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
  EXPECT_EQ(soundFocus, (std::vector<bool>{false, true}));
  push(SDL_QUIT);
  // Five frames are allowed, but the quit is seen before the first, so the count stays at the
  // three frames of the run(1) calls above.
  loop.run(5);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.time().frameCount, 3) << "the frame that sees the quit is not run";
  engine.input().clearSources();
}

TEST(WindowLoop, FocusLossLetsGoOfInputAndPausesTheGameOnce) {
  // Under xvfb-run DISPLAY is set, so the copy started below takes this branch and does not start
  // another one.
  if (std::getenv("DISPLAY") != nullptr) {
    checkFocusHandling();
    return;
  }
  if (!xvfbAvailable()) GTEST_SKIP() << "no display and no xvfb-run";
  // Again in a process of its own under Xvfb.
  const AppRun run = runSelfUnderXvfb("WindowLoop.FocusLossLetsGoOfInputAndPausesTheGameOnce", "640x480x24");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
