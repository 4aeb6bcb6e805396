#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Loads another scene on its first frame: the stand-in for screens that are
// not built yet (the consent question opens build position 1).
class SceneLoadOnStart : public gm::Behaviour {
 public:
  int buildIndex = 1;

  void onFirstFrame() override;
};
