#pragma once
#include "platform/audio/AudioBackend.h"

namespace gm {

// Plays nothing; for headless runs and machines without a sound device. What
// would have sounded is in the audio system's play log either way.
class SilentAudioBackend : public AudioBackend {
 public:
  void start(const AudioVoice& voice) override { (void)voice; }
  void stop(std::uint64_t voiceId) override { (void)voiceId; }
};

}  // namespace gm
