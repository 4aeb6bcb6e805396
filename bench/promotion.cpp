// The rampage main menu's frame while the promotion zip downloads from a local
// server and unpacks, against the same frame with nothing in flight. The GET
// runs on the web client's thread and the unpack on a worker, so the frame only
// polls: the figure to watch is the slowest frame while a download is under way.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zip.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ads/CPPluginInitializer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/services/AdService.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "scenes/GameScenes.h"
#include "tests/ads/PromotionServer.h"
#include "bench/SceneLoad.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Four stored pictures of 2 MiB of noise: real bytes to receive, write and move.
std::string promotionZip(const fs::path& scratch) {
  std::mt19937 noise(7);
  std::vector<std::string> pictures(4, std::string(2u << 20, '\0'));
  for (std::string& p : pictures) std::generate(p.begin(), p.end(), [&] { return static_cast<char>(noise()); });
  int error = 0;
  zip_t* archive = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    zip_source_t* source = zip_source_buffer(archive, pictures[i].data(), pictures[i].size(), 0);
    const zip_int64_t index =
        zip_file_add(archive, ("com.example.app" + std::to_string(i) + ".png").c_str(), source, ZIP_FL_ENC_RAW);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MenuRun {
 public:
  MenuRun() {
    gm::Log::setEcho(false);
    std::string pattern = (fs::temp_directory_path() / "gravmoor-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    server_.set("/com.gravmoor.rampage.zip",
                {200, promotionZip(folder_ / "made.zip"), adstest::PromotionServer::Mode::Whole});
    gm::Settings settings;
    settings.promotionServer = server_.base();
    gm::Settings::setCurrent(settings);
    gm::ApplicationConfig app;
    app.dataFolder = folder_ / "data";
    gm::Application::configure(app);
    gm::PreferenceStore::openInMemory();
    gm::PreferenceStore::setInt("TermsShown", 1);
    gm::AdService::install(std::make_shared<gm::LocalAdService>());
    registerGameScenes(engine_.scenes());
    engine_.scenes().setGame("rampage");
  }
  ~MenuRun() {
    gm::AdService::switchOff();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // With the zip already there, the menu starts no download.
  void open(bool downloadedBefore) {
    if (downloadedBefore) {
      fs::create_directories(folder_ / "data" / "CP Plugin");
      std::ofstream(folder_ / "data" / "CP Plugin" / "com.gravmoor.rampage.zip") << "earlier";
    }
    bench::loadOrStop(engine_.scenes(), "Mainmenu2");
    engine_.runFrames(5);
  }
  gm::Engine& engine() { return engine_; }

 private:
  fs::path folder_;
  adstest::PromotionServer server_;
  gm::Engine engine_{gm::EngineConfig{}};
};

double millisecondsOf(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The frame thread's own processor time: the frame's logic, whatever else the machine runs meanwhile.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTimes {
  double slowestWall = 0.0;
  double slowestLogic = 0.0;
  double totalLogic = 0.0;
  int frames = 0;

  void add(double wall, double logic) {
    slowestWall = std::max(slowestWall, wall);
    slowestLogic = std::max(slowestLogic, logic);
    totalLogic += logic;
    ++frames;
  }
  void report(benchmark::State& state) const {
    state.counters["slowest_logic_ms"] = slowestLogic;
    state.counters["mean_logic_ms"] = frames > 0 ? totalLogic / frames : 0.0;
    state.counters["slowest_wall_ms"] = slowestWall;
    state.counters["frames_measured"] = frames;
  }
};

// One frame, timed both ways.
void timedStep(gm::Engine& engine, double& wall, double& logic) {
  const double logicStart = threadMilliseconds();
  const Clock::time_point start = Clock::now();
  engine.step();
  wall = millisecondsOf(Clock::now() - start);
  logic = threadMilliseconds() - logicStart;
}

void MenuFrameWhileThePromotionDownloads(benchmark::State& state) {
  MenuRun run;
  run.open(false);
  FrameTimes inFlight;
  int downloads = 0;
  for (auto _ : state) {
    CPPluginInitializer* initializer = CPPluginInitializer::instance.get();
    if (!initializer->downloadRunning()) {
      initializer->DeleteAndRedownload();  // the next round: delete, fetch and unpack again
      ++downloads;
    }
    double wall = 0.0;
    double logic = 0.0;
    timedStep(run.engine(), wall, logic);
    if (initializer->downloadRunning()) inFlight.add(wall, logic);
  }
  inFlight.report(state);
  state.counters["downloads"] = downloads;
}
BENCHMARK(MenuFrameWhileThePromotionDownloads)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void MenuFrameWithNothingInFlight(benchmark::State& state) {
  MenuRun run;
  run.open(true);
  FrameTimes frames;
  for (auto _ : state) {
    double wall = 0.0;
    double logic = 0.0;
    timedStep(run.engine(), wall, logic);
    frames.add(wall, logic);
  }
  frames.report(state);
}
BENCHMARK(MenuFrameWithNothingInFlight)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
