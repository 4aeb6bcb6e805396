/*
 * Drives the level menu: it hides the locks of unlocked levels, places the selector and records
 * the chosen level in LevelProgress. UnlockLevel does the whole refresh, on the first frame and
 * after a rewarded video: locks first, then the choice, then the selector and the scroll position.
 * When the stored unlock changes in between, onFrame refreshes just the locks, so the player's
 * choice stays put.
 */
#include "hunt_menus/LevelSelection.h"

#include <algorithm>

#include "hunt_menus/AudioController.h"
#include "hunt/CoroutineHandler.h"
#include "hunt/LevelProgress.h"
#include "hunt_menus/MenuManager.h"
#include "platform/core/Transform.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/services/AnalyticsService.h"

namespace Kelvo {

void LevelSelection::onCreate() {
  Instance = this;
  LevelProgress::writeDefaults();
}

void LevelSelection::onFirstFrame() { UnlockLevel(); }

// The daily reward raises the unlock while the selection may be open.
void LevelSelection::onFrame() {
  if (shownUnlock_ != 0 && LevelProgress::UnlockLevel() != shownUnlock_) refreshLocks();
}

void LevelSelection::onDisable() {
  stopAllTasks();
  cancelInvokes();
}

void LevelSelection::OnClickLevel(int Level_No) {
  AudioController::Instance().Click();
  // With levels up to 3 unlocked, a tap on 3 selects it, while a tap on 4 makes the video offer
  // and leaves the selection alone.
  if (LevelProgress::UnlockLevel() < Level_No) {
    if (videoADhandler) {
      videoADhandler->CallWatchVideoAd(
          "Unlock Level", "Watch video ad to unlock level.", [this] { unlockByVideo(); }, nullptr);
    }
    return;
  }
  LevelProgress::setCurrentLevel(Level_No);
  moveSelectorTo(LevelProgress::CurrentLevel());
}

void LevelSelection::OnClickNext() {
  AudioController::Instance().Click();
  if (MenuManager* menu = getComponent<MenuManager>()) menu->LoadGamePlay();
}

void LevelSelection::OnClickBack() {
  if (MenuManager* menu = getComponent<MenuManager>()) menu->ShowMenu();
  if (gm::AnalyticsService* analytics = gm::AnalyticsService::instance()) analytics->designEvent(kBackEvent, 0.0f);
}

void LevelSelection::UnlockLevel() {
  UnlockLevels();
  moveSelectorTo(LevelProgress::CurrentLevel());
  CoroutineHandler::AfterWait(
      *this,
      [this] {
        if (scrollbar) {
          // Maps the first level to 0 and the last to 1; with 21 levels, level 6 would give 5 / 20
          // = 0.25. Without the casts, integer division would give 0 for every level but the last.
          scrollbar->setValue(static_cast<float>(LevelProgress::CurrentLevel() - 1) /
                              static_cast<float>(LevelProgress::kLevelCount - 1));
        }
      },
      kScrollDelay, false);
}

void LevelSelection::UnlockLevels() {
  refreshLocks();
  // Selects the highest unlocked level, replacing any earlier choice.
  LevelProgress::setCurrentLevel(LevelProgress::UnlockLevel());
}

void LevelSelection::refreshLocks() {
  shownUnlock_ = LevelProgress::UnlockLevel();
  // Keeps the index inside the list: an unlock of 5 with 3 buttons clears 3 locks.
  const int unlocked = std::min(shownUnlock_, buttonCount());
  for (int i = 0; i < unlocked; ++i) {
    gm::SceneObject* button = LevelsButtons[static_cast<std::size_t>(i)].get();
    if (button == nullptr || button->transform().childCount() == 0) continue;
    // The lock has to be the button's first child. Locks are only hidden here, never shown again.
    button->transform().child(0)->sceneObject().setActive(false);
  }
}

int LevelSelection::buttonCount() const {
  return std::min(static_cast<int>(LevelsButtons.size()), LevelProgress::kLevelCount);
}

// The selector frame becomes the button's last child, drawn over it and
// scrolled with it.
void LevelSelection::moveSelectorTo(int level) {
  if (!Selector || level < 1 || level > buttonCount()) return;
  gm::SceneObject* button = LevelsButtons[static_cast<std::size_t>(level - 1)].get();
  if (button == nullptr) return;
  Selector->transform().setParent(&button->transform());
  if (auto* rect = Selector->getComponent<gm::RectTransform>()) rect->fill();
}

void LevelSelection::unlockByVideo() {
  // Raised first, because UnlockLevel reads the stored value for both the locks and the choice.
  LevelProgress::raiseUnlockLevel();
  UnlockLevel();
}

}  // namespace Kelvo
