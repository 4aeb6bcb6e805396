#include "app/HeadlessRun.h"

#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/RecordedSession.h"
#include "platform/render/FullscreenSwitch.h"
#include "platform/services/Screen.h"
#include "platform/window/WindowControls.h"

namespace {

// The window's own keys (volume, fullscreen, markers) work headless too, so a
// replay of a window session changes the same saved values.
void addWindowControls(gm::Engine& engine) {
  gm::SceneObject& object = engine.createObject("WindowControls");
  object.keepAcrossSceneLoads();
  object.addComponent<gm::WindowControls>([](gm::WindowControls& controls) {
    // Without a window the switch only stores the choice, as F11 would have changed it.
    controls.toggleFullscreen = [] { gm::FullscreenSwitch::set(!gm::FullscreenSwitch::on()); };
  });
}

// What the window did between two frames of the recorded session, done as the window does it.
class WindowChanges {
 public:
  explicit WindowChanges(const gm::RecordedSession* session) {
    if (session != nullptr) changes_ = &session->windowChanges;
  }

  void before(int frame, gm::Engine& engine) {
    while (changes_ != nullptr && next_ < changes_->size() && (*changes_)[next_].frame <= frame) {
      const gm::WindowChange& change = (*changes_)[next_++];
      if (change.screen) gm::Screen::setResolution(change.screen->x, change.screen->y);
      if (change.focused) focus(*change.focused, engine);
    }
  }

 private:
  // In the window's order: the behaviours hear of it first, then the sound pauses or resumes.
  void focus(bool focused, gm::Engine& engine) {
    engine.setFocus(focused);
    engine.setPaused(!focused);
    if (!focused) {
      pausedBefore_ = gm::AudioListener::pause();
      gm::AudioListener::setPause(true);
    } else {
      gm::AudioListener::setPause(pausedBefore_);
    }
  }

  const std::vector<gm::WindowChange>* changes_ = nullptr;
  std::size_t next_ = 0;
  bool pausedBefore_ = false;
};

}  // namespace

int runHeadless(const GameOptions& options, gm::Engine& engine, const gm::RecordedSession* replayed) {
  addWindowControls(engine);
  const int frames = options.frames < 0 ? kHeadlessFrames : options.frames;
  const std::vector<int>& recorded = options.replayFrameMicros;
  WindowChanges window(replayed);
  for (int frame = 0; frame < frames && !engine.quitRequested(); ++frame) {
    window.before(frame, engine);
    const auto at = static_cast<std::size_t>(frame);
    engine.step(at < recorded.size() ? gm::frameSecondsFromMicros(recorded[at]) : engine.config().frameDelta);
  }
  gm::Log::debug("Ran " + std::to_string(gm::Time::frameCount()) + " frames headless");
  return 0;
}
