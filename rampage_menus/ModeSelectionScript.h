#pragma once
#include <memory>
#include <tuple>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "rampage_menus/BackKeyHold.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace rampage {

// Career or free mode: the choice travels on in "Level" (1 career, 0 free).
class ModeSelectionScript : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> background;  // with a sprite renderer
  std::shared_ptr<gm::Sprite> backGroundSpriteLoading;
  std::shared_ptr<gm::AudioClip> clickSound;

  void onFrame() override;
  void onQuit() override;

  void CareerMode();
  void FreeMode();
  void Back();

  auto references() { return std::tie(background); }

 private:
  void playClick();
  BackKeyHold backKey_;
};

}  // namespace rampage
