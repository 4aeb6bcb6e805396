#include "app/GameRunner.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <string_view>

#include "app/ExitCodes.h"
#include "app/GameOptions.h"
#include "app/HeadlessRun.h"
#include "app/PreparedGame.h"
#include "app/RecordingFile.h"
#include "app/ReplayCheck.h"
#include "app/ReplayClock.h"
#include "app/SessionRecording.h"
#include "app/TestFault.h"
#include "app/WindowedRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ReducedMotion.h"
#include "platform/services/Screen.h"
#include "platform/render/UiScale.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/services/Application.h"
#include "platform/services/Clock.h"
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
#include "util/KvTools.h"

namespace {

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
  const bool window = !options.headless || options.replaysWindowedSession;
  ads->setShowStandIns(window);
  ads->setRewardedVideoSeconds(window ? 4.0f : 0.0f);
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
  if (const std::string clash = recordingDataFolderRefusal(options.record, app.dataFolder);
      !options.record.empty() && !clash.empty()) {
    std::fprintf(stderr, "gravmoor: %s\n", clash.c_str());
    return false;
  }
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
      std::make_shared<gm::LocalAnalyticsService>(gm::Application::dataFolder() / kAnalyticsFileName));
  return true;
}

// The scripted input timeline, when one is given; false when it cannot be read.
bool loadScript(const GameOptions& options, std::shared_ptr<gm::ScriptedInputSource>& script) {
  if (options.script.empty()) return true;
  // The reader logs what is wrong; the user is told once, below, with the file's name.
  gm::Log::setEcho(false);
  gm::ScriptedInputSource::Loaded loaded = gm::ScriptedInputSource::fromFile(options.script);
  gm::Log::setEcho(true);
  if (!loaded.ok()) {
    std::fprintf(stderr, "gravmoor: %s\n", loaded.error.c_str());
    return false;
  }
  script = loaded.source;
  return true;
}

// A recorded session's fields fill in what the command line did not give;
// false, after one line, when the command line names another game.
bool takeRecordedSession(GameOptions& options, const gm::RecordedSession& s) {
  const auto given = [&options](const char* name) { return options.given.count(name) > 0; };
  if (!s.game.empty()) {
    if (s.game != "rampage" && s.game != "hunt") {
      std::fprintf(stderr, "gravmoor: %s was recorded in a game this build does not have (\"%s\")\n",
                   options.script.c_str(), s.game.c_str());
      return false;
    }
    if (given("--game") && s.game != options.game) {
      std::fprintf(stderr, "gravmoor: %s was recorded in the %s game; leave out --game or give --game %s\n",
                   options.script.c_str(), s.game.c_str(), s.game.c_str());
      return false;
    }
    options.game = s.game;
  }
  if (!s.scene.empty() && !given("--scene")) options.scene = s.scene;
  if (s.window && !given("--width") && !given("--height")) {
    options.width = s.window->x;
    options.height = s.window->y;
  }
  if (s.seed && !given("--seed")) options.seed = *s.seed;
  if (s.frames >= 0 && !given("--frames")) options.frames = s.frames;
  options.replaysWindowedSession = s.windowed;
  options.replayFrameMicros = s.frameMicros;
  if (!s.version.empty() && s.version != GRAVMOOR_VERSION) {
    std::fprintf(stderr, "gravmoor: %s was recorded by version %s and this is %s; the replay may differ\n",
                 options.script.c_str(), s.version.c_str(), GRAVMOOR_VERSION);
  }
  return true;
}

}  // namespace

// What a replay needs to come out the same, and what the next replay of this session will need.
gm::RecordedSession recordedSessionOf(const GameOptions& options, const PreparedGame& game) {
  gm::RecordedSession session;
  session.game = options.game;
  session.scene = game.firstScene;
  session.version = GRAVMOOR_VERSION;
  session.window = glm::ivec2(options.width, options.height);
  session.screen = glm::ivec2(gm::Screen::width(), gm::Screen::height());
  session.seed = static_cast<std::uint32_t>(options.seed);
  session.clock = gm::Clock::now();
  session.windowed = !options.headless || options.replaysWindowedSession;
  session.preferences = gm::PreferenceStore::instance().values();
  return session;
}

namespace {

// The player's own store; a recording that carries the saved values it started
// with replays on a copy of them in memory, so it comes out the same in any
// data folder and leaves the player's store as it was.
void openSavedValues(const PreparedGame& game) {
  const auto* recorded = game.script ? &game.script->session().preferences : nullptr;
  if (recorded == nullptr || !*recorded) {
    gm::PreferenceStore::openInDataFolder();
    return;
  }
  gm::PreferenceStore::openInMemory(**recorded);
  gm::Log::debug("Replay: on the " + std::to_string((*recorded)->size()) +
                 " saved values the recording started with, in memory; the data folder's are not read");
}

}  // namespace

int prepareGame(GameOptions& options, PreparedGame& game) {
  // First of all: a stop asked for while the game is still starting is kept and
  // honoured by the first frame, which saves, instead of killing the game unsaved.
  gm::TerminationSignals::install();
  chooseLogLevel(options);
  if (!loadScript(options, game.script)) return kBadInput;
  if (game.script && !takeRecordedSession(options, game.script->session())) return kBadInput;
  // Seeded here rather than inside the random source, so a recording can say how.
  if (options.seed < 0) options.seed = std::random_device{}();
  if (!configureApplication(options)) return kBadInput;
  std::string error;
  bool heldByAnother = false;
  game.lock = gm::DataFolderLock::acquire(gm::Application::dataFolder(), error, heldByAnother);
  if (!game.lock) {
    std::fprintf(stderr, "gravmoor: %s\n", error.c_str());
    // Only a second copy is "busy": a folder that cannot be used is a bad --data-dir.
    return heldByAnother ? kDataFolderBusy : kBadInput;
  }
  gm::ZipStaging::removeLeftovers(gm::Application::dataFolder());  // what a kill mid-unpack left
  openSavedValues(game);
  gm::UiScale::load();
  gm::ReducedMotion::load();
  game.engine = std::make_unique<gm::Engine>(gm::EngineConfig{.headless = options.headless});
  gm::Engine& engine = *game.engine;
  engine.addSystem<gm::TerminationSignals>();
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(options.game);
  if (game.script) {
    if (game.script->platform()) gm::Application::setPlatform(*game.script->platform());
    engine.input().addSource(game.script);
    // A headless replay lays out for the screen the session was recorded on.
    const auto& screen = game.script->session().screen;
    if (options.headless && screen) gm::Screen::setResolution(screen->x, screen->y);
    if (const auto& clock = game.script->session().clock) engine.addSystem<ReplayClock>(*clock);
  }
  gm::Random::seed(static_cast<std::uint32_t>(options.seed));
  Kelvo::KvTools::SeedRandom(static_cast<std::uint32_t>(options.seed));  // the hunt framework's own source
  game.firstScene = options.scene.empty() ? firstSceneOf(options.game) : options.scene;
  // Checked before any window opens, so a typo never leaves a half-made window behind.
  if (!engine.scenes().hasScene(game.firstScene)) {
    reportUnknownScene(game.firstScene, options.game, engine.scenes());
    return kBadInput;
  }
  return 0;
}

namespace {

int runFrames(const GameOptions& options, PreparedGame& game, SessionRecording& recording) {
  auto loadFirstScene = [&game] { return game.loadFirstScene(); };
  try {
    // A window opens first, so the scene is built for the window's screen size.
    if (!options.headless) return runWindowed(options, *game.engine, loadFirstScene);
    if (!loadFirstScene()) return kBadInput;
    return runHeadless(options, *game.engine, game.script ? &game.script->session() : nullptr);
  } catch (const std::exception& fault) {
    recording.stoppedOnError(fault.what());
    return exit_code::kStoppedOnError;
  }
}

}  // namespace

int runGame(const GameOptions& given) {
  GameOptions options = given;
  PreparedGame game;
  int code = prepareGame(options, game);
  if (code == 0) {
    SessionRecording recording(*game.engine, options, recordedSessionOf(options, game));
    addTestFault(*game.engine);
    code = runFrames(options, game, recording);
    if (code == 0 && game.script) checkReplay(game.script->session(), *game.engine);
    if (!recording.finish(*game.engine) && code == 0) code = exit_code::kBadInput;
  }
  game.engine.reset();
  gm::PreferenceStore::close();  // after the engine: its last frame's changes are committed too
  return code;
}
