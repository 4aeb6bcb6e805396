#pragma once
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "rampage_menus/BackKeyHold.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Rect.h"

namespace rampage {

// The career's level strip: swiped sideways, a picture per level with a lock
// marker as its first child; choosing an unlocked level and pressing play
// opens the intro of that level.
class LevelSelectionScript : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> imagesObj;                 // the strip, dragged and tweened
  std::vector<gm::Ref<gm::SceneObject>> LevelImages;  // element i shows level i + 1
  gm::Ref<gm::SceneObject> lockDialog;                // shown here, closed by the scene
  gm::Ref<gm::SceneObject> loadingImage;

  int levelNum = 1;        // 1-based number of the last unlocked level chosen
  int unlockLevelNum = 0;  // "UnlockedLevel" as read on the first frame
  int selectedLevel = 0;   // 0-based index of the last picture chosen, locked or not
  gm::Rect touchRect;      // screen pixels, y down from the top edge: the swipe band
  bool isMove = false;

  static constexpr float kUnitsPerPixel = 0.01f;  // strip movement per pixel of drag
  static constexpr float kFlingPixels = 20.0f;    // a frame's drag beyond this flings the strip
  static constexpr float kFlingUnits = 10.0f;
  static constexpr float kFlingSeconds = 1.0f;

  void onFirstFrame() override;
  void onFrame() override;

  void levelSelect(int level);
  void Play();

  auto references() { return std::tie(imagesObj, LevelImages, lockDialog, loadingImage); }

 private:
  struct Drag {
    glm::vec2 position;  // pixels, y up
    float dx;            // pixels moved this frame
  };
  void unlockPictures();
  void swipeCheck();
  // The first finger moving, or on a desktop the mouse dragged, this frame.
  bool movingPointer(Drag& drag);
  void fling(float units);

  glm::vec2 lastMouse_{0.0f};
  BackKeyHold backKey_;
};

}  // namespace rampage
