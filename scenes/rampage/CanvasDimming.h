#pragma once
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/ui/UiGraphic.h"

// Canvases draw over every camera, so a HUD dialog's dimmer cannot cover the
// UI graphics behind the dialog. While this is enabled (with its dialog), those
// graphics take the dimmer's shade instead, and get their own colour back when
// the dialog closes. The behaviours listed (the buttons among those graphics)
// are switched off while dimmed, so they take no press under the dialog, as
// the HUD's own buttons under the dimmer take none.
class CanvasDimming : public gm::Behaviour {
 public:
  std::vector<gm::Ref<gm::UiGraphic>> graphics;
  std::vector<gm::Ref<gm::Behaviour>> blocked;
  float dimmerAlpha = 0.0f;  // the opacity of the dimmer's black

  void onEnable() override;
  void onDisable() override;
  auto references() { return std::tie(graphics, blocked); }
  void onCloned() override;

 private:
  std::vector<gm::Color> own_;    // each graphic's colour while dimmed
  std::vector<bool> ownEnabled_;  // each blocked behaviour's state while dimmed
};
