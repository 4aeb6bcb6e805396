#include "app/WindowedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ExitCodes.h"
#include "app/GameOptions.h"
#include "assets/SoundMaker.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MasterVolume.h"
#include "platform/audio/mixer/MixerAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/RecordedSession.h"
#include "platform/input/SdlInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/TimedRenderBackend.h"
#include "platform/window/WindowControls.h"
#include "platform/render/FullscreenSwitch.h"

namespace {

// The player's fullscreen choice, kept with the saved data (a platform key, not a game's).
constexpr const char* kFullscreenKey = gm::FullscreenSwitch::kKey;

}  // namespace

WindowedRun::WindowedRun(const GameOptions& options, gm::Engine& engine) : options_(options), engine_(engine) {}

// Covers the early returns of open(); after an explicit close() it does nothing.
WindowedRun::~WindowedRun() { close(); }

int WindowedRun::open(const std::function<bool()>& loadScene) {
  gm::WindowConfig config;
  config.width = options_.width;
  config.height = options_.height;
  config.fullscreen = options_.fullscreen || gm::PreferenceStore::getInt(kFullscreenKey) == 1;
  std::string error;
  window_ = gm::SdlWindow::open(config, error);
  if (!window_) {
    std::fprintf(stderr, "gravmoor: %s; use --headless to run without a window\n", error.c_str());
    return exit_code::kNoWindow;
  }
  std::unique_ptr<gm::GlRenderBackend> backend = gm::GlRenderBackend::create(error);
  if (!backend) {
    std::fprintf(stderr, "gravmoor: cannot draw: %s\n", error.c_str());
    return exit_code::kNoWindow;
  }
  gl_ = backend.get();
  const glm::ivec2 drawable = window_->drawableSize();
  gl_->setDrawableSize(drawable);
  gm::Screen::setResolution(drawable.x, drawable.y);
  if (gm::InputRecorder* recorder = engine_.findSystem<gm::InputRecorder>()) recorder->setScreen(drawable);
  auto timed = std::make_unique<gm::TimedRenderBackend>(std::move(backend));
  timing_ = timed.get();
  render_ = gm::RenderSystem::find();
  if (render_ != nullptr) {
    render_->setBackend(std::move(timed));
  } else {
    unusedBackend_ = std::move(timed);
  }
  startSound();

  input_ = std::make_shared<gm::SdlInputSource>();
  engine_.input().addSource(input_);
  if (!loadScene()) return exit_code::kBadInput;
  loop_ = std::make_unique<gm::WindowLoop>(engine_, *window_, input_, makeHooks());
  addWindowControls();
  loop_->setPacing(window_->refreshRate());
  // A run with a frame count or a script is a reproducible one: it steps like
  // a headless run, and the window only adds drawing. One that is recorded
  // steps the real times, as a player's session does, and writes them down.
  fixedStep_ = options_.record.empty() && (options_.frames >= 0 || !options_.script.empty());
  if (fixedStep_) loop_->useFixedDelta(engine_.config().frameDelta);
  return 0;
}

bool WindowedRun::frame() { return loop_ && loop_->runFrame(options_.frames); }

void WindowedRun::runAll() {
  if (loop_) loop_->run(options_.frames);
}

void WindowedRun::resizeWindow(glm::ivec2 points) {
  if (window_) window_->resize(points);
}

int WindowedRun::close() {
  if (closed_) return 0;
  closed_ = true;
  gm::FullscreenSwitch::install(nullptr);  // the settings' switch only stores the choice from now on
  const bool ran = loop_ != nullptr;
  // GL objects go while their context still exists; the engine outlives the window.
  if (render_ != nullptr) render_->setBackend(nullptr);
  unusedBackend_.reset();
  if (gm::AudioSystem* audio = gm::AudioSystem::find()) audio->setBackend(nullptr);
  if (input_) engine_.input().clearSources();
  loop_.reset();
  window_.reset();
  if (ran && !options_.screenshot.empty() && !shotTaken_) {
    std::fprintf(stderr, "gravmoor: no screenshot was written to %s\n", options_.screenshot.c_str());
    return exit_code::kNoScreenshot;
  }
  return 0;
}

void WindowedRun::startSound() {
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
  mixer->setGenerator([](const std::string& id, int frequency) { return gm::SoundMaker::samples(id, frequency); });
  audio->setBackend(std::move(mixer));
}

gm::WindowLoop::Hooks WindowedRun::makeHooks() {
  gm::WindowLoop::Hooks hooks;
  // Focus loss pauses sound; regaining focus restores what the game had set.
  hooks.onFocusChanged = [this](bool focused) {
    if (gm::InputRecorder* recorder = engine_.findSystem<gm::InputRecorder>()) recorder->noteFocus(focused);
    if (!focused) {
      pausedBeforeFocusLoss_ = gm::AudioListener::pause();
      gm::AudioListener::setPause(true);
    } else {
      gm::AudioListener::setPause(pausedBeforeFocusLoss_);
    }
  };
  hooks.onResized = [this](glm::ivec2 drawable) {
    if (gm::InputRecorder* recorder = engine_.findSystem<gm::InputRecorder>()) recorder->noteScreen(drawable);
    gl_->setDrawableSize(drawable);
    gm::Screen::setResolution(drawable.x, drawable.y);
  };
  hooks.beforeFrame = [this](int frame) {
    int w = 0, h = 0, at = 0;
    if (!options_.resize.empty() && std::sscanf(options_.resize.c_str(), "%dx%d@%d", &w, &h, &at) == 3 && frame == at) {
      window_->resize({w, h});
    }
  };
  hooks.drawingSeconds = [this] { return timing_->lastFrameSeconds(); };
  // A replay steps its recorded times; real times are rounded to the
  // microseconds a recording keeps, so its replay steps the very same floats.
  hooks.frameSeconds = [this](int frame, float measured) {
    const std::vector<int>& recorded = options_.replayFrameMicros;
    if (frame < static_cast<int>(recorded.size()))
      return gm::frameSecondsFromMicros(recorded[static_cast<std::size_t>(frame)]);
    return fixedStep_ ? engine_.config().frameDelta : gm::roundedFrameSeconds(measured);
  };
  hooks.beforeSwap = [this](int frame) {
    if (options_.screenshot.empty()) return;
    if (std::find(options_.shotsAt.begin(), options_.shotsAt.end(), frame + 1) != options_.shotsAt.end()) {
      const std::filesystem::path file(options_.screenshot);
      gl_->screenshot(
          (file.parent_path() / (file.stem().string() + "-f" + std::to_string(frame + 1) + ".png")).string());
    }
    if (frame + 1 == options_.frames) shotTaken_ = gl_->screenshot(options_.screenshot);
  };
  return hooks;
}

// F11, F3 and the volume keys in every scene, on an object that outlives scene loads.
void WindowedRun::addWindowControls() {
  gm::SceneObject& object = engine_.createObject("WindowControls");
  object.keepAcrossSceneLoads();
  gm::SdlWindow& window = *window_;
  const gm::FrameStats& stats = loop_->stats();
  object.addComponent<gm::WindowControls>([&window, &stats](gm::WindowControls& controls) {
    controls.stats = &stats;
    controls.toggleFullscreen = [&window] { gm::FullscreenSwitch::set(!window.fullscreen()); };
  });
  // The settings screen's switch, like F11, goes through the window.
  gm::FullscreenSwitch::install([&window](bool fullscreen) { return window.setFullscreen(fullscreen); });
}

int runWindowed(const GameOptions& options, gm::Engine& engine, const std::function<bool()>& loadScene) {
  WindowedRun run(options, engine);
  // On failure the destructor takes down whatever was opened, and the code from open() is kept.
  if (const int code = run.open(loadScene)) return code;
  run.runAll();
  return run.close();
}
