#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "rampage_levels/GameTimer.h"

// Holds the level clock's text level with the time bar's clock picture: the
// GUI pass draws the bar from the top edge of the screen, the text is a HUD
// object, so the row's height follows the bar on any screen and after a resize.
class TimeBarRow : public gm::Behaviour {
 public:
  gm::Ref<gm::Camera> hudCamera;

  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;
  auto references() { return std::tie(hudCamera); }

 private:
  void place();
  gm::Event<>::ListenerId screenListener_ = 0;
};
