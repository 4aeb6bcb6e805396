#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rampage_menus/LevelSelectionScript.h"

// Shows which picture of the level strip is chosen, tells a tap on a picture
// from a swipe that began on it, and brings the strip back into view when a
// fling has carried it past either end.
class LevelStripMarkers : public gm::Behaviour {
 public:
  gm::Ref<rampage::LevelSelectionScript> levels;
  gm::Ref<gm::SceneObject> frame;              // drawn round the chosen picture
  glm::vec2 frameOverPicture{1.0f};            // the frame's size over the picture's, kept as the pictures spread
  float maxX = 0.0f;                           // world x of the strip with its first picture in place
  float uprightMaxX = 0.0f;                    // likewise on an upright screen, where the strip lies elsewhere
  static constexpr int kPicturesAtTheEnd = 3;  // the strip stops with the last ones in view

  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kTapSlack = 0.05f;  // HUD units the strip may move under a tap

  void onFrame() override;
  void onLateFrame() override;

  // Whether the strip has moved since the pointer went down: the press was a swipe.
  bool swiped() const;
  auto references() { return std::tie(levels, frame); }

 private:
  void followChoice();
  void keepInView();
  float stripX() const;
  float minX() const;
  float firstInPlace() const;

  float pressX_ = 0.0f;  // the strip's world x when the pointer last went down
};
