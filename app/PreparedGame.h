#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/DataFolderLock.h"

// A game made ready to run: settings applied, the data folder locked, the
// saved data open, the engine holding the game's scenes and the first scene
// named (checked to exist, not yet built).
struct PreparedGame {
  std::unique_ptr<gm::DataFolderLock> lock;
  std::unique_ptr<gm::Engine> engine;
  std::string firstScene;
  std::shared_ptr<gm::ScriptedInputSource> script;  // --script's timeline, when one was given

  bool loadFirstScene() const { return engine->scenes().loadNow(firstScene); }
};
