#pragma once
#include <cstdint>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "rampage/ScreenFitReference.h"

namespace rampage {

// Adapts a HUD or background sprite to the screen: spread across the width like
// the buttons, or, for a background, stretched to fill the camera's view. It
// adapts on its first frame and again whenever the screen changes size.
class MultiResGameObject : public gm::Behaviour {
 public:
  bool MultiresPosition = true;
  bool MultiresScale = true;
  gm::Ref<gm::Camera> camera;  // the main camera when the scene sets none
  std::int32_t DefaultScreenWidth = 800;
  std::int32_t DefaultScreenHeight = 480;
  bool isBackground = false;
  // Scale y by the same factor as x, as DialogButton may: round controls and
  // whole panels stay in shape (and so inside a narrow screen). Off by default.
  bool maintainAspectRation = false;
  // The largest factor the spread may scale by (0: no limit). A panel sized for
  // 16:9 keeps that size on wider screens, where the full spread would push it
  // past the top or bottom edge.
  float maxScaleSpread = 0.0f;
  // A stick or an action button: it changes sides for a left-handed player.
  bool swapsWithHand = false;
  // On an upright screen, where the spread shrinks a panel with the width
  // ratio, it grows instead until `uprightWidth` of its own units fill the
  // screen's width (less a margin), never past its size at 16:9. The view's
  // height in the parent's units tells how wide the screen is. 0: off.
  float uprightWidth = 0.0f;
  float viewHeight = 10.0f;

  // Where an upright screen puts it instead, and how much larger (see ScreenFitReference).
  void placeUpright(glm::vec2 position, float grow) { fitReference_.setUpright(position, grow); }
  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;
  auto references() { return std::tie(camera); }

 private:
  void fitToScreen();
  void refitToScreen();
  void fillView();
  void spreadAcross();
  void growToUprightWidth(float largest);

  ScreenFitReference fitReference_;
  gm::Event<>::ListenerId screenListener_ = 0;
};

}  // namespace rampage
