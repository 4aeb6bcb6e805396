// The demo scene with 300 extra models drawn at 1280 x 720 through the OpenGL
// backend: frames per second and the CPU time of a frame split into logic
// (the engine's step without the drawing) and drawing (the backend's draw,
// finished). Runs under Xvfb by itself when no display is set.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/GlApi.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Screen.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/SdlWindow.h"
#include "scenes/DemoScene.h"
#include "bench/SceneLoad.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times the real backend's draw, waiting for the GL to finish so the software
// renderer's work is counted where it happens.
class TimedBackend : public gm::RenderBackend {
 public:
  explicit TimedBackend(std::unique_ptr<gm::GlRenderBackend> gl) : gl_(std::move(gl)) {}
  void beginFrame(int w, int h) override { gl_->beginFrame(w, h); }
  void draw(const gm::FrameRecord& frame) override {
    const auto start = Clock::now();
    gl_->draw(frame);
    glFinish();
    lastDrawMs = millisecondsSince(start);
  }
  gm::GlRenderBackend& gl() { return *gl_; }
  double lastDrawMs = 0.0;

 private:
  std::unique_ptr<gm::GlRenderBackend> gl_;
};

struct Stage {
  std::unique_ptr<gm::SdlWindow> window;
  std::unique_ptr<gm::Engine> engine;
  TimedBackend* backend = nullptr;
  std::string error;
};

Stage openStage(int crowd) {
  Stage s;
  gm::WindowConfig config;
  config.width = kWidth;
  config.height = kHeight;
  config.vsync = false;  // measure what the renderer can do, not the display's rate
  config.resizable = false;
  s.window = gm::SdlWindow::open(config, s.error);
  if (!s.window) return s;
  auto gl = gm::GlRenderBackend::create(s.error);
  if (!gl) return s;
  const glm::ivec2 drawable = s.window->drawableSize();
  gl->setDrawableSize(drawable);
  gm::Screen::setResolution(drawable.x, drawable.y);
  s.engine = std::make_unique<gm::Engine>(gm::EngineConfig{.headless = false});
  auto timed = std::make_unique<TimedBackend>(std::move(gl));
  s.backend = timed.get();
  gm::RenderSystem::find()->setBackend(std::move(timed));
  s.engine->scenes().registerScene("bench", "Demo",
                                   [crowd](gm::Scene& scene) { buildDemoSceneWithCrowd(scene, crowd); });
  s.engine->scenes().setGame("bench");
  bench::loadOrStop(s.engine->scenes(), "Demo");
  return s;
}

void closeStage(Stage& s) {
  if (s.engine) gm::RenderSystem::find()->setBackend(nullptr);  // GL objects go before the context
  s.engine.reset();
  s.window.reset();
}

void BM_DrawDemoScene(benchmark::State& state) {
  Stage stage = openStage(static_cast<int>(state.range(0)));
  if (!stage.engine) {
    state.SkipWithError(("no window: " + stage.error).c_str());
    closeStage(stage);
    return;
  }
  stage.engine->runFrames(5);  // first uploads out of the way
  double logicMs = 0.0, drawMs = 0.0;
  int drawCalls = 0;
  long triangles = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    const auto frameStart = Clock::now();
    stage.engine->step();
    const double stepMs = millisecondsSince(frameStart);
    drawMs += stage.backend->lastDrawMs;
    logicMs += stepMs - stage.backend->lastDrawMs;
    stage.window->swap();
    drawCalls = stage.backend->gl().drawCalls();
    triangles = stage.backend->gl().meshTriangles();
  }
  // GRAVMOOR_BENCH_SCREENSHOT=file.png keeps a picture of what was measured.
  if (const char* shot = std::getenv("GRAVMOOR_BENCH_SCREENSHOT"); shot != nullptr && state.range(0) > 0) {
    stage.engine->step();
    stage.backend->gl().screenshot(shot);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = frames / (millisecondsSince(start) / 1000.0);
  state.counters["logic_ms"] = logicMs / frames;
  state.counters["draw_ms"] = drawMs / frames;
  state.counters["draw_calls"] = drawCalls;
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["models"] = static_cast<double>(state.range(0) + 12);
  closeStage(stage);
}
BENCHMARK(BM_DrawDemoScene)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Building the frame record alone, part of the logic above.
void BM_BuildFrameRecordOfDemoScene(benchmark::State& state) {
  gm::Screen::setResolution(kWidth, kHeight);
  gm::Engine engine;
  engine.scenes().registerScene("bench", "Demo", [](gm::Scene& scene) { buildDemoSceneWithCrowd(scene, 300); });
  engine.scenes().setGame("bench");
  bench::loadOrStop(engine.scenes(), "Demo");
  engine.runFrames(2);
  for (auto _ : state) benchmark::DoNotOptimize(gm::RenderSystem::buildFrame(engine));
}
BENCHMARK(BM_BuildFrameRecordOfDemoScene)->Unit(benchmark::kMillisecond);

// Without a display, run again under Xvfb with Mesa's software renderer; skip
// with a message when that cannot be had either.
bool ensureDisplay(int argc, char** argv) {
  if (std::getenv("DISPLAY") != nullptr) return true;
  if (std::getenv("GRAVMOOR_BENCH_UNDER_XVFB") != nullptr || std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    std::printf("bench_render: no display and no xvfb-run; skipped\n");
    return false;
  }
  setenv("GRAVMOOR_BENCH_UNDER_XVFB", "1", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                          const_cast<char*>("-screen 0 1280x720x24")};
  char selfPath[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
  if (length <= 0) return false;
  std::string self(selfPath, static_cast<std::size_t>(length));
  args.push_back(self.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  std::printf("bench_render: cannot start xvfb-run; skipped\n");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ensureDisplay(argc, argv)) return 0;
  gm::Log::setEcho(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
