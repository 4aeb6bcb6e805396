#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/DemoScene.h"

void registerGameScenes(gm::SceneManager& scenes) {
  for (const char* game : {"rampage", "hunt"}) {
    scenes.registerScene(game, "Demo", buildDemoScene);
  }
}

std::string firstSceneOf(const std::string& game) {
  (void)game;
  return "Demo";
}
