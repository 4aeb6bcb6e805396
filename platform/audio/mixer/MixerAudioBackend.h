#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace gm {

class AudioClip;

// Plays voices through SDL_mixer, one mixer channel a voice. Clips are turned
// into the device's format once and kept while the clip lives. Pitch is not
// applied: SDL_mixer has no per-channel resampling.
class MixerAudioBackend : public AudioBackend {
 public:
  // Samples in -1..1, mono, for a clip made in code by generator id; empty when unknown.
  using Generator = std::function<std::vector<float>(const std::string& generatorId, int frequency)>;

  // Null, with the reason in error, when there is no sound device; callers
  // then keep the silent backend.
  static std::unique_ptr<MixerAudioBackend> open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void setGenerator(Generator generator) { generator_ = std::move(generator); }

  void start(const AudioVoice& voice) override;
  void stop(std::uint64_t voiceId) override;
  void update(const AudioVoice& voice) override;
  void setMaster(float volume, bool paused) override;

  int deviceFrequency() const { return frequency_; }

 private:
  struct Chunk {
    std::weak_ptr<AudioClip> clip;
    std::vector<std::int16_t> pcm;  // interleaved, device channels
    Mix_Chunk* chunk = nullptr;
  };
  struct Playing {
    int channel;
    Mix_Chunk* chunk;
    float volume;
    bool muted;
  };

  MixerAudioBackend() = default;
  Mix_Chunk* chunkFor(const std::shared_ptr<AudioClip>& clip);
  void release(Mix_Chunk* chunk);
  std::vector<float> monoSamples(const AudioClip& clip) const;
  void applyVolume(const Playing& playing) const;
  void forgetFinished();
  void dropDeadClips();

  int frequency_ = 44100;
  int channels_ = 2;
  float master_ = 1.0f;
  Generator generator_;
  std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
  std::unordered_map<std::uint64_t, Playing> playing_;
};

}  // namespace gm
