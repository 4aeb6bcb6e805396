#include "app/GameRunner.h"

#include <cstdio>

#include "app/GameOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "scenes/GameScenes.h"

namespace {

int runHeadless(const GameOptions& options, gm::Engine& engine) {
  const int frames = options.frames < 0 ? 600 : options.frames;
  engine.runFrames(frames);
  gm::Log::debug("Ran " + std::to_string(gm::Time::frameCount()) + " frames headless");
  return 0;
}

}  // namespace

int runGame(const GameOptions& options) {
  gm::Engine engine(gm::EngineConfig{.headless = true});
  registerGameScenes(engine.scenes());
  engine.scenes().setGame(options.game);
  const std::string scene = options.scene.empty() ? firstSceneOf(options.game) : options.scene;
  if (!engine.scenes().loadNow(scene)) {
    std::fprintf(stderr, "gravmoor: no scene \"%s\" in game %s\n", scene.c_str(), options.game.c_str());
    return 2;
  }
  return runHeadless(options, engine);
}
