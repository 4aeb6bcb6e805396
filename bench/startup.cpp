// The whole gravmoor process up to its first frame of the rampage "GamePlay"
// scene: process start, dynamic linking, settings, the preferences database,
// building the scene and one frame, headless and in a window (under Xvfb when
// no display is set). What a player waits for, not an in-process slice. The
// baselines in the same run: `gravmoor --version` (start, linking, exit) for
// the headless start; a bare SDL + GL program opening its window, clearing
// and swapping once, for the windowed one. Goals: headless 30 ms at most,
// windowed within 1.5x of the bare window. The windowed pair is timed twice:
// to the first frame shown (the line each writes to standard error after its
// first swap, the game's with --verbose) and to the process's end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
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

// Runs a program to its end, timing from its start to the first line of its
// standard error that holds `marker`, and to its end (milliseconds); false
// when it fails or never writes the line.
bool timeToLine(std::vector<std::string> args, std::string_view marker, double& toLine, double& toEnd) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  const auto since = [start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  std::string seen;
  bool found = false;
  char chunk[4096];
  for (ssize_t got = 0; spawned == 0 && (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
    if (found) continue;
    seen.append(chunk, static_cast<std::size_t>(got));
    if (seen.find(marker) != std::string::npos) {
      toLine = since();
      found = true;
    }
  }
  close(pipeEnds[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  toEnd = since();
  return found && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Manual time to the first frame shown; the whole run as a counter beside it.
void timeFirstSwap(benchmark::State& state, const std::vector<std::string>& args, std::string_view marker) {
  XvfbDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  double toEndTotal = 0.0;
  for (auto _ : state) {
    double toLine = 0.0, toEnd = 0.0;
    if (!timeToLine(args, marker, toLine, toEnd)) {
      state.SkipWithError("the program failed or never said its first frame was shown");
      return;
    }
    state.SetIterationTime(toLine / 1000.0);
    toEndTotal += toEnd;
  }
  state.counters["to_exit_ms"] = benchmark::Counter(toEndTotal / static_cast<double>(state.iterations()));
}

std::vector<std::string> gravmoorArgs(bool windowed) {
  std::vector<std::string> args{GRAVMOOR_APP_PATH, "--game", "rampage",    "--scene",   "GamePlay",
                                "--frames",        "1",      "--data-dir", dataFolder()};
  if (!windowed) args.emplace_back("--headless");
  return args;
}

int runGravmoor(bool windowed) {
  return runQuietly(gravmoorArgs(windowed));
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

void ProcessStartToFirstSwapWindowed(benchmark::State& state) {
  std::vector<std::string> args = gravmoorArgs(true);
  args.emplace_back("--verbose");
  timeFirstSwap(state, args, "Window: first frame shown");
}
BENCHMARK(ProcessStartToFirstSwapWindowed)->UseManualTime()->Unit(benchmark::kMillisecond);

#ifdef GRAVMOOR_BARE_GL_LOOP
void BareSdlGlWindowStartToFirstSwap(benchmark::State& state) {
  timeFirstSwap(state, {GRAVMOOR_BARE_GL_LOOP, "1", "--say-first-swap"}, "first frame shown");
}
BENCHMARK(BareSdlGlWindowStartToFirstSwap)->UseManualTime()->Unit(benchmark::kMillisecond);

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
