#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace gm {

// Plays clips from its object. Sound runs in real time (the time scale does
// not slow it). Disabling the source, or its object going inactive, stops it.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed; a clip lasts length / pitch
  bool loop = false;
  bool mute = false;  // plays on, silently
  bool playOnAwake = true;

  void onEnable() override;
  void onDisable() override;

  // Plays clip from its start, replacing what the source was playing.
  void play();
  void stop();
  // Plays a clip once over whatever is playing; volumeScale multiplies volume.
  void playOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);
  // True while the clip (looping, or until its length has passed) or a one-shot sounds.
  bool isPlaying() const;
  // Seconds since the clip started, wrapped for a loop; 0 when not playing.
  float time() const;

 private:
  friend class AudioSystem;
  double now() const;
  void stopVoice(std::uint64_t id);

  std::uint64_t voice_ = 0;              // the clip's voice, 0 when none
  double started_ = 0.0;                 // real time the clip started
  double clipEnds_ = 0.0;                // real time a non-looping clip ends
  double oneShotsEnd_ = 0.0;             // real time the last one-shot ends
  std::vector<std::uint64_t> oneShots_;  // voices of one-shots that may still sound
  std::uint64_t localVoices_ = 0;        // ids when the engine has no audio system
};

}  // namespace gm
