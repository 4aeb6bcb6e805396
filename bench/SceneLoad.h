#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/SceneManager.h"

namespace bench {

// Builds the named scene now; a scene that is not there stops the run, since
// every figure after it would be of nothing.
inline void loadOrStop(gm::SceneManager& scenes, const std::string& name) {
  if (scenes.loadNow(name)) return;
  std::fprintf(stderr, "No scene %s to measure\n", name.c_str());
  std::exit(1);
}

}  // namespace bench
