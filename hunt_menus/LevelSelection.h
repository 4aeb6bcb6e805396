#pragma once
#include <tuple>
#include <vector>

#include "hunt/WatchVideoAdHandler.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/UiScrollbar.h"

namespace Kelvo {

// The level-selection panel: lock icons, the selector over the chosen level,
// the scroll bar, and a rewarded video that unlocks the next locked level.
// Sits on the menu's object, beside MenuManager.
class LevelSelection : public gm::Behaviour {
 public:
  static constexpr const char* kBackEvent = "UI_Navigation:Level_Selection_Screen:Back_BtnClick";
  static constexpr float kScrollDelay = 0.1f;  // seconds of scaled time

  static inline gm::Ref<LevelSelection> Instance;  // the most recently created

  std::vector<gm::Ref<gm::SceneObject>> LevelsButtons;  // level i + 1; first child: its lock icon
  gm::Ref<gm::SceneObject> Selector;                    // framed over the chosen button
  gm::Ref<gm::UiScrollbar> scrollbar;
  gm::Ref<WatchVideoAdHandler> videoADhandler;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDisable() override;

  void OnClickLevel(int Level_No);
  void OnClickNext();
  void OnClickBack();
  void UnlockLevel();
  void UnlockLevels();
  auto references() { return std::tie(LevelsButtons, Selector, scrollbar, videoADhandler); }

 private:
  int buttonCount() const;
  void refreshLocks();
  void moveSelectorTo(int level);
  void unlockByVideo();

  int shownUnlock_ = 0;  // the "UnlockLevel" the lock icons show
};

}  // namespace Kelvo
