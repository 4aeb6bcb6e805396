#include "app/GameRunner.h"

#include <cstdio>

#include "app/GameOptions.h"
#include "app/WindowedRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/services/SpawnUrlOpener.h"
#include "scenes/GameScenes.h"

namespace {

int runHeadless(const GameOptions& options, gm::Engine& engine) {
  const int frames = options.frames < 0 ? 600 : options.frames;
  engine.runFrames(frames);
  gm::Log::debug("Ran " + std::to_string(gm::Time::frameCount()) + " frames headless");
  return 0;
}

// Settings, the data folder and the platform, before any scene is built.
bool configureApplication(const GameOptions& options) {
  const gm::SettingsResult settings = gm::Settings::load(options.settings);
  if (!settings.ok()) {
    std::fprintf(stderr, "gravmoor: %s\n", settings.error.c_str());
    return false;
  }
  gm::Settings::setCurrent(*settings.settings);
  gm::ApplicationConfig app;
  app.identifier = settings.settings->identifierFor(options.game);
  app.dataFolder = gm::Application::resolveDataFolder(options.dataDir, app.identifier);
  app.platform = options.platform == "phone" ? gm::RuntimePlatform::Phone : gm::RuntimePlatform::Desktop;
  gm::Application::configure(app);
  // Headless runs record the addresses they would open; a window opens them.
  if (!options.headless) gm::Application::setUrlOpener(std::make_shared<gm::SpawnUrlOpener>());
  gm::PreferenceStore::openInDataFolder();
  return true;
}

// The scripted input timeline, when one is given; false when it cannot be read.
bool addScript(const GameOptions& options, gm::Engine& engine) {
  if (options.script.empty()) return true;
  gm::ScriptedInputSource::Loaded loaded = gm::ScriptedInputSource::fromFile(options.script);
  if (!loaded.ok()) {
    std::fprintf(stderr, "gravmoor: %s\n", loaded.error.c_str());
    return false;
  }
  if (loaded.source->platform()) gm::Application::setPlatform(*loaded.source->platform());
  engine.input().addSource(loaded.source);
  return true;
}

int runEngine(const GameOptions& options) {
  gm::Engine engine(gm::EngineConfig{.headless = options.headless});
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(options.game);
  if (!addScript(options, engine)) return 2;
  const std::string scene = options.scene.empty() ? firstSceneOf(options.game) : options.scene;
  auto loadFirstScene = [&engine, &options, scene] {
    if (engine.scenes().loadNow(scene)) return true;
    std::fprintf(stderr, "gravmoor: no scene \"%s\" in game %s\n", scene.c_str(), options.game.c_str());
    return false;
  };
  // A window opens first, so the scene is built for the window's screen size.
  if (!options.headless) return runWindowed(options, engine, loadFirstScene);
  return loadFirstScene() ? runHeadless(options, engine) : 2;
}

}  // namespace

int runGame(const GameOptions& options) {
  if (!configureApplication(options)) return 2;
  const int code = runEngine(options);
  gm::PreferenceStore::close();  // after the engine: its last frame's changes are committed too
  return code;
}

