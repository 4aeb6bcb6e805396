#pragma once
#include <memory>

namespace gm {
class AudioClip;
}

namespace rampage {

// The menus click and roar through the audio source of the main camera.
class MainCameraAudio {
 public:
  MainCameraAudio() = delete;

  // Nothing when there is no main camera, it has no source or the clip is empty.
  static void playOneShot(const std::shared_ptr<gm::AudioClip>& clip);
};

}  // namespace rampage
