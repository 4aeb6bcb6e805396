#pragma once
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

// Keeps a HUD panel that shows during play off the controls a thumb still
// needs: where its picture would lie over one (an upright screen, where the
// panel is wider than the gap between them), it rises until it clears them.
// Placed after the panel's own screen fit, on its first frame and after every
// change of the screen's size.
class ClearOfControls : public gm::Behaviour {
 public:
  gm::Ref<gm::SpriteRenderer> panel;
  std::vector<gm::Ref<gm::SceneObject>> controls;  // where each takes presses: its collider, else its picture
  float gap = 0.15f;                               // world units kept between the panel and a control

  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;
  auto references() { return std::tie(panel, controls); }

 private:
  void rise();
  gm::Event<>::ListenerId screenListener_ = 0;
};
