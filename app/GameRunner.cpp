#include "app/GameRunner.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/ExitCodes.h"
#include "app/GameOptions.h"
#include "app/PreparedGame.h"
#include "app/WindowedRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/UiScale.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/services/Application.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/Settings.h"
#include "platform/services/TerminationSignals.h"
#include "platform/services/ZipStaging.h"
#include "platform/services/SpawnUrlOpener.h"
#ifdef __EMSCRIPTEN__
#include "platform/browser/BrowserUrlOpener.h"
#endif
#include "scenes/GameScenes.h"

namespace {

int runHeadless(const GameOptions& options, gm::Engine& engine) {
  const int frames = options.frames < 0 ? kHeadlessFrames : options.frames;
  engine.runFrames(frames);
  gm::Log::debug("Ran " + std::to_string(gm::Time::frameCount()) + " frames headless");
  return 0;
}

using exit_code::kBadInput;
using exit_code::kDataFolderBusy;

// Debug lines reach standard error only when asked for; in the browser, whose
// console is the log (and what its tests watch), always.
void chooseLogLevel(const GameOptions& options) {
#ifdef __EMSCRIPTEN__
  (void)options;
  gm::Log::setEchoLevel(gm::LogLevel::Debug);
#else
  const char* level = std::getenv("GRAVMOOR_LOG");
  const bool debug = options.verbose || (level != nullptr && std::string_view(level) == "debug");
  gm::Log::setEchoLevel(debug ? gm::LogLevel::Debug : gm::LogLevel::Error);
#endif
}

// One line naming the game's scenes, for a --scene that is not one of them.
void reportUnknownScene(const std::string& scene, const std::string& game, const gm::SceneManager& scenes) {
  std::string names;
  for (const std::string& name : scenes.sceneNames()) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  std::fprintf(stderr, "gravmoor: no scene \"%s\" in game %s; its scenes are %s\n", scene.c_str(), game.c_str(),
               names.c_str());
}

// The game's own advert placeholders: labelled stand-ins in a window; headless
// a rewarded video answers on the next frame. Interstitials are capped as the settings say.
void installAdverts(const GameOptions& options) {
  auto ads = std::make_shared<gm::LocalAdService>();
  ads->setShowStandIns(!options.headless);
  ads->setRewardedVideoSeconds(options.headless ? 0.0f : 4.0f);
  ads->setInterstitialCap(gm::Settings::current().interstitialCap);
  gm::AdService::install(ads);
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
#ifdef __EMSCRIPTEN__
  if (!options.headless) gm::Application::setUrlOpener(std::make_shared<gm::BrowserUrlOpener>());
#else
  if (!options.headless) gm::Application::setUrlOpener(std::make_shared<gm::SpawnUrlOpener>());
#endif
  // Installed, not started: adverts start once the consent question has been answered.
  installAdverts(options);
  gm::AnalyticsService::install(
      std::make_shared<gm::LocalAnalyticsService>(gm::Application::dataFolder() / "analytics.jsonl"));
  return true;
}

// The scripted input timeline, when one is given; false when it cannot be read.
bool addScript(const GameOptions& options, gm::Engine& engine) {
  if (options.script.empty()) return true;
  // The reader logs what is wrong; the user is told once, below, with the file's name.
  gm::Log::setEcho(false);
  gm::ScriptedInputSource::Loaded loaded = gm::ScriptedInputSource::fromFile(options.script);
  gm::Log::setEcho(true);
  if (!loaded.ok()) {
    std::fprintf(stderr, "gravmoor: %s\n", loaded.error.c_str());
    return false;
  }
  if (loaded.source->platform()) gm::Application::setPlatform(*loaded.source->platform());
  engine.input().addSource(loaded.source);
  return true;
}

}  // namespace

int prepareGame(const GameOptions& options, PreparedGame& game) {
  chooseLogLevel(options);
  if (!configureApplication(options)) return kBadInput;
  std::string error;
  game.lock = gm::DataFolderLock::acquire(gm::Application::dataFolder(), error);
  if (!game.lock) {
    std::fprintf(stderr, "gravmoor: %s\n", error.c_str());
    return kDataFolderBusy;
  }
  gm::ZipStaging::removeLeftovers(gm::Application::dataFolder());  // what a kill mid-unpack left
  gm::PreferenceStore::openInDataFolder();
  gm::UiScale::load();
  game.engine = std::make_unique<gm::Engine>(gm::EngineConfig{.headless = options.headless});
  gm::Engine& engine = *game.engine;
  engine.addSystem<gm::TerminationSignals>();
  gm::TerminationSignals::install();
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(options.game);
  if (!addScript(options, engine)) return kBadInput;
  if (options.seed >= 0) gm::Random::seed(static_cast<std::uint32_t>(options.seed));
  game.firstScene = options.scene.empty() ? firstSceneOf(options.game) : options.scene;
  // Checked before any window opens, so a typo never leaves a half-made window behind.
  if (!engine.scenes().hasScene(game.firstScene)) {
    reportUnknownScene(game.firstScene, options.game, engine.scenes());
    return kBadInput;
  }
  return 0;
}

int runGame(const GameOptions& options) {
  PreparedGame game;
  int code = prepareGame(options, game);
  if (code == 0) {
    auto loadFirstScene = [&game] { return game.loadFirstScene(); };
    // A window opens first, so the scene is built for the window's screen size.
    if (!options.headless) {
      code = runWindowed(options, *game.engine, loadFirstScene);
    } else {
      code = loadFirstScene() ? runHeadless(options, *game.engine) : kBadInput;
    }
  }
  game.engine.reset();
  gm::PreferenceStore::close();  // after the engine: its last frame's changes are committed too
  return code;
}
