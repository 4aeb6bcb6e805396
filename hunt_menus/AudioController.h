#pragma once
#include <memory>
#include <tuple>
#include <vector>

#include "hunt/SingletonScene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace Kelvo {

// The music and click sources of a hunt scene (menu or gameplay). On its
// first frame it applies the stored switches to every audio source of the
// scene; a switch changed later is applied at once through ApplyStoredFlags.
// While enabled it plays the clicks the gameplay code asks for through ClickSound.
class AudioController : public SingletonScene<AudioController> {
 public:
  gm::Ref<gm::AudioSource> BackGroundMusic;
  gm::Ref<gm::AudioSource> clickAudio;
  std::vector<gm::Ref<gm::AudioSource>> Audios;  // the scene's sources, found on the first frame

  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;

  void Click();
  void PlayBackGround(std::shared_ptr<gm::AudioClip> clip);
  // Mutes or unmutes the music and the other sources by the stored flags.
  void ApplyStoredFlags();
  auto references() { return std::tie(BackGroundMusic, clickAudio, Audios); }

 private:
  void writeDefaultsThroughSwitches();
  void collectAudios();
};

}  // namespace Kelvo
