// The first frame of each rampage menu after its load, headless: the load is
// asked for on a frame, the scene is built at that frame's end, and its
// first frame runs with every runtime system. "Cold" is each scene's first
// load in the process, when its pictures and sounds are still to be made;
// the rest reload it as a player coming back to it does.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Screen.h"
#include "scenes/GameScenes.h"
#include "bench/SceneLoad.h"

namespace {

constexpr std::array<const char*, 5> kMenus{"Mainmenu2", "Mode Selection", "Level Selection", "ViewScene", "Game Over"};

// From the load request to the end of the new scene's first frame.
void loadAndRunFirstFrame(gm::Engine& engine, const char* scene) {
  engine.scenes().loadScene(scene);
  engine.step();  // the scene is built at the end of this frame
  engine.step();  // its first frame
}

struct MenuRun {
  MenuRun() {
    gm::Log::setEcho(false);
    gm::Screen::setResolution(1280, 720);
    gm::PreferenceStore::openInMemory();
    gm::PreferenceStore::setInt("UnlockedLevel", 5);
    gm::PreferenceStore::setInt("Level", 3);
    gm::PreferenceStore::setString("GameOver", "LevelComplete");
    registerGameScenes(engine.scenes());
    engine.scenes().setGame("rampage");
    bench::loadOrStop(engine.scenes(), "Consent");
    engine.step();
  }
  gm::Engine engine{gm::EngineConfig{}};
};

void MenuFirstFrameCold(benchmark::State& state) {
  MenuRun run;
  const char* scene = kMenus[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) loadAndRunFirstFrame(run.engine, scene);
  state.SetLabel(scene);
}

void MenuFirstFrame(benchmark::State& state) {
  MenuRun run;
  const char* scene = kMenus[static_cast<std::size_t>(state.range(0))];
  loadAndRunFirstFrame(run.engine, scene);
  for (auto _ : state) loadAndRunFirstFrame(run.engine, scene);
  state.SetLabel(scene);
}

}  // namespace

BENCHMARK(MenuFirstFrameCold)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFirstFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
