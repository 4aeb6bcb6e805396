#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace gm {

class AudioSource;
class Engine;

// Keeps the sounding voices of every source, passes them to the backend and
// notes each start and stop in the play log. Silent by default.
class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The running engine's audio system, or null when it has none.
  static AudioSystem* find();

  void endFrame(Engine& engine) override;

  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  const AudioPlayLog& playLog() const { return log_; }
  AudioPlayLog& playLog() { return log_; }
  // Voices still sounding (or held for their sources) now.
  std::size_t voiceCount() const { return voices_.size(); }

  // Used by AudioSource.
  std::uint64_t start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot);
  void stop(std::uint64_t voiceId, const AudioSource& source);

 private:
  struct Live {
    AudioVoice voice;
    Ref<AudioSource> source;
    float volumeScale = 1.0f;
    double ends = 0.0;  // real time; ignored for loops
  };
  void sync(Live& live, Engine& engine);  // pushes changed volume, mute, pitch, loop

  std::unique_ptr<AudioBackend> backend_;
  AudioPlayLog log_;
  std::vector<Live> voices_;
  float masterVolume_ = 1.0f;
  bool masterPaused_ = false;
};

}  // namespace gm
