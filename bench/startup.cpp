// The whole gravmoor process up to its first frame of the rampage "GamePlay"
// scene: process start, dynamic linking, settings, the preferences database,
// building the scene and one frame, headless and in a window (under Xvfb when
// no display is set). What a player waits for, not an in-process slice. The
// baselines in the same run: `gravmoor --version` (start, linking, exit) for
// the headless start; a bare SDL + GL program opening its window, clearing
// and swapping once, for the windowed one. Goals: headless 30 ms at most,
// windowed within 1.5x of the bare window.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/XvfbDisplay.h"

namespace {

// A fresh data folder per run would measure creating the database every time;
// one folder for the benchmark measures an ordinary start with saved data.
std::string dataFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gravmoor-startup-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()));
  }();
  return folder;
}

// Runs a program to its end, its output thrown away; its exit status, or -1.
int runQuietly(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runGravmoor(bool windowed) {
  std::vector<std::string> args{GRAVMOOR_APP_PATH, "--game", "rampage",    "--scene",   "GamePlay",
                                "--frames",        "1",      "--data-dir", dataFolder()};
  if (!windowed) args.emplace_back("--headless");
  return runQuietly(std::move(args));
}

void ProcessVersionOnly(benchmark::State& state) {
  for (auto _ : state) {
    if (runQuietly({GRAVMOOR_APP_PATH, "--version"}) != 0) {
      state.SkipWithError("gravmoor --version did not exit cleanly");
      return;
    }
  }
}
BENCHMARK(ProcessVersionOnly)->Unit(benchmark::kMillisecond);

void ProcessStartToFirstFrameHeadless(benchmark::State& state) {
  for (auto _ : state) {
    if (runGravmoor(false) != 0) {
      state.SkipWithError("gravmoor --headless did not exit cleanly");
      return;
    }
  }
}
BENCHMARK(ProcessStartToFirstFrameHeadless)->Unit(benchmark::kMillisecond);

void ProcessStartToFirstFrameWindowed(benchmark::State& state) {
  XvfbDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  for (auto _ : state) {
    if (runGravmoor(true) != 0) {
      state.SkipWithError("gravmoor in a window did not exit cleanly");
      return;
    }
  }
}
BENCHMARK(ProcessStartToFirstFrameWindowed)->Unit(benchmark::kMillisecond);

#ifdef GRAVMOOR_BARE_GL_LOOP
void BareSdlGlWindowToFirstSwap(benchmark::State& state) {
  XvfbDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  for (auto _ : state) {
    if (runQuietly({GRAVMOOR_BARE_GL_LOOP, "1"}) != 0) {
      state.SkipWithError("the bare SDL + GL window did not exit cleanly");
      return;
    }
  }
}
BENCHMARK(BareSdlGlWindowToFirstSwap)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
