#pragma once
#include <memory>
#include <tuple>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/ResumableTask.h"

namespace rampage {

// The intro before a career level: a panther sleeps, wakes and squares up;
// the level starts when the intro's own animation or the panther's ends.
class ViewScene : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> panther;  // "Sleeping", "Wake Up", "Fight Idle 01"
  std::shared_ptr<gm::AudioClip> pantherSound;

  static constexpr float kSoundDelaySeconds = 6.0f;  // scaled time

  void onFirstFrame() override;
  void onFrame() override;

  auto references() { return std::tie(panther); }

 private:
  gm::ResumableTask growl();
};

}  // namespace rampage
