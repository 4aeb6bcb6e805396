#pragma once
#include "platform/core/Behaviour.h"

// Opens play at once in free mode: the gameplay gate that the level objectives
// own is raised on the scene's first frame, as they do when no dialog holds the player.
class FreePlayStart : public gm::Behaviour {
 public:
  void onFirstFrame() override;
};
