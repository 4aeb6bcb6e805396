#pragma once
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/GameScenes.h"

// Opens the rampage "GamePlay" scene in `engine` as career level `level`, its
// tutorial seen and the saved values in memory, and runs its first two
// frames: the objectives dialog is up. False when the scene cannot be built.
inline bool openCareerLevel(gm::Engine& engine, int level) {
  gm::PreferenceStore::openInMemory();
  gm::PreferenceStore::setInt("Level", level);
  gm::PreferenceStore::setInt("tutorial", 1);
  registerGameScenes(engine.scenes());
  engine.scenes().setGame("rampage");
  if (!engine.scenes().loadNow("GamePlay")) return false;
  engine.runFrames(2);
  return true;
}
