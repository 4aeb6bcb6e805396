#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rampage_menus/LevelSelectionScript.h"

// Shows which picture of the level strip is chosen, and brings the strip back
// into view when a fling has carried it past either end.
class LevelStripMarkers : public gm::Behaviour {
 public:
  gm::Ref<LevelSelectionScript> levels;
  gm::Ref<gm::SceneObject> frame;  // drawn round the chosen picture
  float minX = 0.0f;               // world x range of the strip's origin
  float maxX = 0.0f;

  static constexpr float kReturnSeconds = 0.5f;

  void onLateFrame() override;

 private:
  void followChoice();
  void keepInView();
};
