#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hunt/SingletonScene.h"
#include "hunt/WatchVideoAdHandler.h"
#include "hunt_menus/_StoreElementProperties.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "platform/render/ui/UiText.h"
#include "platform/tasks/ResumableTask.h"

namespace Kelvo {

// The coin store: one element shown at a time in a ring, bought with coins
// when locked, selected when owned, with three-second messages.
class StoreManager : public SingletonScene<StoreManager> {
 public:
  static constexpr const char* kCashKey = "TotalCash";
  static constexpr const char* kLockKey = "PlayerLock";
  static constexpr const char* kUnlockedKey = "UnlockedElements";
  static constexpr const char* kSelectedKey = "SelectedPlayer";
  static constexpr int kStartingCash = 100;
  static constexpr float kRewardCash = 100.0f;
  static constexpr float kMessageSeconds = 3.0f;  // scaled time

  std::vector<_StoreElementProperties> StoreElements;  // element 0 is owned from the start
  gm::Ref<gm::UiText> TotalCash, _NameText, _PriceText;
  gm::Ref<gm::UiButton> btnBuy;
  gm::Ref<gm::UiImage> LockImage;
  std::shared_ptr<gm::Sprite> BuyImage, NextImage;
  gm::Ref<gm::SceneObject> _DialoguePanel;
  gm::Ref<WatchVideoAdHandler> videoADhandler;  // the offer behind "Watch to Get Cash", when set

  float _TotalCash = 0.0f;
  int Index = 0;
  int OldIndex = 0;
  bool isBuy = false;

  void onFirstFrame() override;

  void Next();
  void Previous();
  void Buy();
  void BackToMenu();
  void AddCashWatchVideo();
  void RewardForWatchVideo();
  gm::ResumableTask ShowDialogue(std::string msg, bool watchVideo);

  static std::string lockKey(int index) { return kLockKey + std::to_string(index); }
  auto references() {
    return std::tie(TotalCash, _NameText, _PriceText, btnBuy, LockImage, _DialoguePanel, videoADhandler);
  }

 private:
  void createDefaults() const;
  void showElement();
  void step(int by);
  void setCash(float cash);
  void showMessage(const std::string& msg);
  int count() const { return static_cast<int>(StoreElements.size()); }
};

}  // namespace Kelvo
