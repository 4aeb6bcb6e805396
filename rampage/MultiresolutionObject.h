#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Event.h"
#include "rampage/ScreenFitReference.h"

namespace rampage {

// Spreads a sprite across the screen's width from the 800 x 480 reference on
// its first frame, and again whenever the screen changes size.
class MultiresolutionObject : public gm::Behaviour {
 public:
  float x = 0.0f;  // reference width, set to 800 on the first frame
  float y = 0.0f;  // reference height, set to 480 on the first frame
  gm::Ref<gm::SpriteRenderer> render;

  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;
  auto references() { return std::tie(render); }

 private:
  void fitToScreen();
  void refitToScreen();

  ScreenFitReference fitReference_;
  gm::Event<>::ListenerId screenListener_ = 0;
};

}  // namespace rampage
