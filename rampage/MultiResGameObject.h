#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

// Adapts a HUD or background sprite to the screen on its first frame: spread
// across the width like the buttons, or, for a background, stretched to fill
// the camera's view.
class MultiResGameObject : public gm::Behaviour {
 public:
  bool MultiresPosition = true;
  bool MultiresScale = true;
  gm::Ref<gm::Camera> camera;  // the main camera when the scene sets none
  std::int32_t DefaultScreenWidth = 800;
  std::int32_t DefaultScreenHeight = 480;
  bool isBackground = false;

  void onFirstFrame() override;
  void onCloned(const gm::CloneMap& map) override;

 private:
  void fillView();
  void spreadAcross();
};
