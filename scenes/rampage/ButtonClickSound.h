#pragma once
#include <memory>
#include <tuple>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// Clicks when the DialogButton on its object is tapped.
class ButtonClickSound : public gm::Behaviour {
 public:
  gm::Ref<gm::AudioSource> source;  // the HUD's source, set in the scene
  std::shared_ptr<gm::AudioClip> click;

  void onFirstFrame() override;
  void onDestroy() override;

  void clicked(gm::SceneObject& sender);
  auto references() { return std::tie(source); }
};
