#pragma once
#include <string>

namespace gm {
class SceneManager;
}

// Registers both games' build lists: position 0 the consent scene, 1 the first menu.
void registerGameScenes(gm::SceneManager& scenes);

// The scene a game starts on when none is asked for.
std::string firstSceneOf(const std::string& game);
