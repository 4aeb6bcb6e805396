#include "app/WindowedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "assets/SoundMaker.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MasterVolume.h"
#include "platform/audio/mixer/MixerAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/TimedRenderBackend.h"
#include "platform/window/WindowControls.h"
#include "platform/window/WindowLoop.h"

namespace {

void startSound() {
  gm::MasterVolume::load();
  gm::Log::debug("Sound: master volume " + std::to_string(std::lround(gm::MasterVolume::volume() * 100.0f)) + "%" +
                 (gm::MasterVolume::muted() ? ", muted" : ""));
  gm::AudioSystem* audio = gm::AudioSystem::find();
  if (audio == nullptr) return;
  std::string error;
  std::unique_ptr<gm::MixerAudioBackend> mixer = gm::MixerAudioBackend::open(error);
  if (!mixer) {
    std::fprintf(stderr, "gravmoor: no sound device, the game runs without sound\n");
    gm::Log::debug("Sound: " + error);
    return;
  }
  mixer->setGenerator(
      [](const std::string& id, int frequency) { return gm::SoundMaker::samples(id, frequency); });
  audio->setBackend(std::move(mixer));
}

// The player's fullscreen choice, kept with the saved data (a platform key, not a game's).
constexpr const char* kFullscreenKey = "platform.fullscreen";

// F11, F3 and the volume keys in every scene, on an object that outlives scene loads.
void addWindowControls(gm::Engine& engine, gm::SdlWindow& window, const gm::FrameStats& stats) {
  gm::SceneObject& object = engine.createObject("WindowControls");
  object.keepAcrossSceneLoads();
  object.addComponent<gm::WindowControls>([&window, &stats](gm::WindowControls& controls) {
    controls.stats = &stats;
    controls.toggleFullscreen = [&window] {
      if (!window.setFullscreen(!window.fullscreen())) return;
      gm::PreferenceStore::setInt(kFullscreenKey, window.fullscreen() ? 1 : 0);
    };
  });
}

// Focus loss pauses sound; regaining focus restores what the game had set.
class FocusSound {
 public:
  void changed(bool focused) {
    if (!focused) {
      pausedBefore_ = gm::AudioListener::pause();
      gm::AudioListener::setPause(true);
    } else {
      gm::AudioListener::setPause(pausedBefore_);
    }
  }

 private:
  bool pausedBefore_ = false;
};

}  // namespace

int runWindowed(const GameOptions& options, gm::Engine& engine, const std::function<bool()>& loadScene) {
  gm::WindowConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen || gm::PreferenceStore::getInt(kFullscreenKey) == 1;
  std::string error;
  std::unique_ptr<gm::SdlWindow> window = gm::SdlWindow::open(config, error);
  if (!window) {
    std::fprintf(stderr, "gravmoor: %s; use --headless to run without a window\n", error.c_str());
    return 3;
  }
  std::unique_ptr<gm::GlRenderBackend> backend = gm::GlRenderBackend::create(error);
  if (!backend) {
    std::fprintf(stderr, "gravmoor: cannot draw: %s\n", error.c_str());
    return 3;
  }
  gm::GlRenderBackend& gl = *backend;
  const glm::ivec2 drawable = window->drawableSize();
  gl.setDrawableSize(drawable);
  gm::Screen::setResolution(drawable.x, drawable.y);
  auto timed = std::make_unique<gm::TimedRenderBackend>(std::move(backend));
  const gm::TimedRenderBackend& timing = *timed;
  gm::RenderSystem* render = gm::RenderSystem::find();
  if (render != nullptr) render->setBackend(std::move(timed));
  startSound();

  auto input = std::make_shared<gm::SdlInputSource>();
  engine.input().addSource(input);
  FocusSound focusSound;
  gm::WindowLoop::Hooks hooks;
  hooks.onFocusChanged = [&focusSound](bool focused) { focusSound.changed(focused); };
  hooks.onResized = [&gl](glm::ivec2 drawable) {
    gl.setDrawableSize(drawable);
    gm::Screen::setResolution(drawable.x, drawable.y);
  };
  hooks.beforeFrame = [&options, &window](int frame) {
    int w = 0, h = 0, at = 0;
    if (!options.resize.empty() && std::sscanf(options.resize.c_str(), "%dx%d@%d", &w, &h, &at) == 3 && frame == at) {
      window->resize({w, h});
    }
  };
  hooks.drawingSeconds = [&timing] { return timing.lastFrameSeconds(); };
  bool shotTaken = false;
  hooks.beforeSwap = [&](int frame) {
    if (options.screenshot.empty()) return;
    if (std::find(options.shotsAt.begin(), options.shotsAt.end(), frame + 1) != options.shotsAt.end()) {
      const std::filesystem::path file(options.screenshot);
      gl.screenshot((file.parent_path() / (file.stem().string() + "-f" + std::to_string(frame + 1) + ".png")).string());
    }
    if (frame + 1 == options.frames) shotTaken = gl.screenshot(options.screenshot);
  };
  if (!loadScene()) return 2;
  gm::WindowLoop loop(engine, *window, input, std::move(hooks));
  addWindowControls(engine, *window, loop.stats());
  loop.setPacing(window->refreshRate());
  // A run with a frame count or a script is a reproducible one: it steps like
  // a headless run, and the window only adds drawing.
  if (options.frames >= 0 || !options.script.empty()) loop.useFixedDelta(engine.config().frameDelta);
  loop.run(options.frames);
  // GL objects go while their context still exists; the engine outlives the window.
  if (render != nullptr) render->setBackend(nullptr);
  if (gm::AudioSystem* audio = gm::AudioSystem::find()) audio->setBackend(nullptr);
  engine.input().clearSources();
  if (!options.screenshot.empty() && !shotTaken) {
    std::fprintf(stderr, "gravmoor: no screenshot was written to %s\n", options.screenshot.c_str());
    return 4;
  }
  return 0;
}
