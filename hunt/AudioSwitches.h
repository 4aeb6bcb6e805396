#pragma once

namespace Kelvo {

// The music and sound switches of a menu, as the audio controller sees them:
// it asks them to write the "on" defaults on a first start without knowing
// which menu holds them.
class AudioSwitches {
 public:
  virtual ~AudioSwitches() = default;
  virtual void SetMusicAudioButton(bool isMusic) = 0;
  virtual void SetSoundAudioButton(bool isSound) = 0;
};

}  // namespace Kelvo
