#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {
class Scene;
class UiText;
}  // namespace gm

// The line of captions in play: the latest caption said (gm::Captions), in a
// dark band over the middle of the view, while the player has captions on.
// It follows the setting at once and allocates nothing while nothing new is said.
class CaptionLine : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> band;  // shown while a caption shows
  gm::Ref<gm::UiText> text;

  // The scene's caption canvas and line, over the HUD and under the dialogs' settings.
  static CaptionLine& addTo(gm::Scene& scene);

  void onLateFrame() override;
};
