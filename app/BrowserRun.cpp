#include "app/BrowserRun.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "app/PreparedGame.h"
#include "app/WindowedRun.h"
#include "platform/browser/BrowserStorage.h"
#include "platform/browser/BrowserViewport.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/SessionSnapshot.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"

// clang-format off
EM_JS(int, gravmoor_timer_loop_asked, (), {
  return Module.gravmoorLoop === 'timer' ? 1 : 0;
});

// The page hears the exit code through Module.gravmoorEnded, when it set one.
EM_JS(void, gravmoor_tell_page_game_ended, (int code), {
  Module.gravmoorExitCode = code;
  if (typeof Module.gravmoorEnded === 'function') Module.gravmoorEnded(code);
});
// clang-format on

namespace {

// Everything the game needs, for as long as the page runs it. It lives on the
// heap: main has returned by the time the first frame runs.
struct BrowserSession {
  GameOptions options;
  PreparedGame game;
  std::unique_ptr<WindowedRun> run;
  gm::BrowserViewport viewport;
  std::string savedFolder;  // the IndexedDB-backed folder
  std::uint64_t commitsFlushed = 0;
  int framesRun = 0;
};

BrowserSession* session = nullptr;
std::string recordingText;  // what the page last asked for, or the whole session once it ended

// The session so far (or the ended one) as a recording.
const std::string& currentRecording() {
  gm::Engine* engine = session != nullptr ? session->game.engine.get() : nullptr;
  gm::InputRecorder* recorder = engine != nullptr ? engine->findSystem<gm::InputRecorder>() : nullptr;
  if (recorder != nullptr) recordingText = recorder->text(gm::sessionSnapshot(*engine));
  return recordingText;
}

constexpr int kTimerFrameMs = 16;

void end(int code) {
  emscripten_cancel_main_loop();
  if (session->run) {
    const int closed = session->run->close();
    if (code == 0) code = closed;
  }
  session->run.reset();
  currentRecording();  // kept for the page: a game that stopped on an error is the report
  session->game.engine.reset();
  gm::PreferenceStore::close();  // after the engine: its last frame's changes are committed too
  gm::BrowserStorage::flush();
  gm::Log::debug("Page: the game ended with exit code " + std::to_string(code));
  gravmoor_tell_page_game_ended(code);
}

// Once the saved data is back: the same start as the desktop's, up to the first frame.
void begin() {
  gm::Log::debug("Storage: saved data read back from IndexedDB into " + session->savedFolder);
  if (const int code = prepareGame(session->options, session->game)) return end(code);
  // The window fills the page, whatever --width and --height asked.
  const glm::ivec2 page = gm::BrowserViewport::size();
  session->options.width = page.x;
  session->options.height = page.y;
  session->viewport.changed();
  // The browser has no file the player can reach: the session is recorded in
  // memory, and the page offers it as a download (gravmoor_recording).
  gm::Engine& engine = *session->game.engine;
  engine.addSystem<gm::InputRecorder>(recordedSessionOf(session->options, session->game),
                                      gm::Application::platform(), engine.config().frameDelta);
  session->run = std::make_unique<WindowedRun>(session->options, *session->game.engine);
  PreparedGame& game = session->game;
  if (const int code = session->run->open([&game] { return game.loadFirstScene(); })) return end(code);
}

// The preference file changed on the in-memory file system: copy it to IndexedDB.
void flushCommittedPreferences() {
  const std::uint64_t commits = gm::PreferenceStore::instance().commitsOnDisk();
  if (commits == session->commitsFlushed) return;
  session->commitsFlushed = commits;
  gm::BrowserStorage::flush();
}

void frame(void*) {
  if (!session->run) {
    if (gm::BrowserStorage::loaded()) begin();
    return;
  }
  if (const auto size = session->viewport.changed()) session->run->resizeWindow(*size);
  if (!session->run->frame()) return end(0);
  if (++session->framesRun == 1) gm::Log::debug("Page: first frame drawn");
  flushCommittedPreferences();
}

}  // namespace

// The page's way to the recording (a script the desktop build's --script replays); empty before the first frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gravmoor_recording() { return currentRecording().c_str(); }

void startInBrowser(const GameOptions& options) {
  session = new BrowserSession{options, {}, nullptr, {}, {}, 0, 0};
  // The data folder (XDG_DATA_HOME/gravmoor/<identifier>) is inside the
  // game's lasting folder. One folder per game: a page writes back all of
  // its folder and drops what it does not have, so two games must not share one.
  session->savedFolder = std::string(gm::BrowserStorage::kRoot) + "/" + options.game;
  setenv("XDG_DATA_HOME", session->savedFolder.c_str(), 0);
  gm::BrowserStorage::load(session->savedFolder);
  const bool timer = gravmoor_timer_loop_asked() != 0;
  emscripten_set_main_loop_arg(frame, nullptr, 0, false);
  if (timer) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kTimerFrameMs);
}
