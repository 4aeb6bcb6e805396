#pragma once
#include <set>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// What the command line asks of a run.
struct GameOptions {
  bool headless = false;
  std::string game = "rampage";
  std::string scene;   // empty: the game's first scene
  int frames = -1;     // -1: until quit (headless: kHeadlessFrames)
  std::string script;  // scripted input timeline (JSON)
  std::string dataDir;
  std::string settings;
  std::string platform = "desktop";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string screenshot;
  std::vector<int> shotsAt;  // frames that also get a PNG, beside the screenshot: FILE-fFRAME.png
  std::string resize;        // "WxH@FRAME": the window takes that size before that frame (for tests)
  bool verbose = false;      // debug log lines on standard error
  long long seed = -1;       // the game's random source; -1: seeded by the device
  std::string record;        // the session's input is written here, as a script
  // Filled in from a recorded script: it was made in a window, so its adverts
  // showed their stand-ins, and a headless replay shows them too.
  bool replaysWindowedSession = false;
  std::vector<int> replayFrameMicros;  // a recorded session's frame times, stepped exactly
  std::set<std::string> given;         // the options the command line gave ("--game", ...)
};

// Frames a headless run without --frames runs: it has no window to close.
constexpr int kHeadlessFrames = 600;

void addGameOptions(CLI::App& cli, GameOptions& options);

// Reads the command line into options: -1 to go on, else the exit code to
// stop with (0 after --help or --version, 2 after one line on standard error
// saying what is refused).
int readCommandLine(CLI::App& cli, int argc, char** argv, GameOptions& options);
