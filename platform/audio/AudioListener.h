#pragma once
#include "platform/core/Behaviour.h"

namespace gm {

// Where the player hears from; its volume and pause apply to every sound.
class AudioListener : public Behaviour {
 public:
  static float volume();  // 0..1, process-wide
  static void setVolume(float volume);
  static bool pause();
  static void setPause(bool paused);
};

}  // namespace gm
