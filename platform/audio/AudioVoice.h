#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace gm {

// One sound a source is making: its clip played from the start, or a one-shot.
struct AudioVoice {
  std::uint64_t id = 0;      // unique for the process
  std::string sourceObject;  // name of the source's scene object
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1, source volume times the one-shot's scale
  float pitch = 1.0f;
  bool loop = false;
  bool muted = false;  // a muted voice plays on, silently
  bool oneShot = false;
};

}  // namespace gm
