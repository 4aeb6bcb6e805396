#pragma once
#include <cstdint>

#include "platform/audio/AudioVoice.h"

namespace gm {

// Makes the sounds: SDL_mixer in a window, silence headless.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void start(const AudioVoice& voice) = 0;
  virtual void stop(std::uint64_t voiceId) = 0;
  // Volume, pitch or mute of a sounding voice changed.
  virtual void update(const AudioVoice& voice) { (void)voice; }
  // The listener's master volume (0..1) or pause changed.
  virtual void setMaster(float volume, bool paused) {
    (void)volume;
    (void)paused;
  }
};

}  // namespace gm
