/*
 * Runs a coin shop whose balance, owned flags and selection live in PreferenceStore, while Index
 * names the one element on show. onFirstFrame writes missing defaults before it reads the balance,
 * then draws the element. Next and Previous move Index and redraw, and the redraw sets isBuy,
 * which Buy reads to choose between selecting and purchasing. Balance changes go through setCash,
 * which keeps the field, the stored value and the label in step.
 */
#include "hunt_menus/StoreManager.h"

#include "hunt_menus/AudioController.h"
#include "hunt_menus/Coins.h"
#include "hunt_menus/MenuManager.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tasks/Waits.h"

namespace Kelvo {

using gm::PreferenceStore;

void StoreManager::onFirstFrame() {
  createDefaults();
  setCash(static_cast<float>(PreferenceStore::getInt(kCashKey)));
  showElement();
}

void StoreManager::Next() {
  AudioController::Instance().Click();
  step(1);
}

void StoreManager::Previous() {
  AudioController::Instance().Click();
  step(-1);
}

void StoreManager::Buy() {
  AudioController::Instance().Click();
  if (Index < 0 || Index >= count()) return;
  if (!isBuy) {
    PreferenceStore::setInt(kSelectedKey, Index);
    return;
  }
  const float price = StoreElements[static_cast<std::size_t>(Index)]._Price;
  // A balance equal to the price is enough: 100 coins buy a 100-coin element and leave 0. The
  // redraw after the lock key is written turns isBuy off, so the next press selects the element
  // instead of charging again.
  if (_TotalCash >= price) {
    setCash(_TotalCash - price);
    PreferenceStore::setInt(lockKey(Index), 1);
    PreferenceStore::setInt(kUnlockedKey, PreferenceStore::getInt(kUnlockedKey) + 1);
    showElement();
    showMessage("Purchased!");
    return;
  }
  gm::Log::debug("Not Enough Coins!");
  showMessage("Not Enough Coins!");
}

void StoreManager::BackToMenu() {
  if (MenuManager* menu = getComponent<MenuManager>()) menu->ShowMenu();
}

void StoreManager::AddCashWatchVideo() {
  showMessage("Watch to Get Cash");
  if (videoADhandler) {
    videoADhandler->CallWatchVideoAd(
        "Free Coins", "Watch video ad to get 100 coins!", [this] { RewardForWatchVideo(); }, nullptr);
  }
}

void StoreManager::RewardForWatchVideo() { setCash(_TotalCash + kRewardCash); }

gm::ResumableTask StoreManager::ShowDialogue(std::string msg, bool watchVideo) {
  (void)watchVideo;
  gm::SceneObject* panel = _DialoguePanel.get();
  if (panel == nullptr) co_return;
  panel->setActive(true);
  if (auto* label = panel->getComponentInChildren<gm::UiText>()) label->text = msg;
  co_await gm::waitSeconds(kMessageSeconds);
  // The reference is read again because the panel may have been destroyed during the wait.
  if (gm::SceneObject* still = _DialoguePanel.get()) still->setActive(false);
}

// Each group is written only when its key is missing, so progress from an earlier run is kept;
// lockKey(0) is the test for the lock group.
void StoreManager::createDefaults() const {
  if (!PreferenceStore::hasKey(kCashKey)) PreferenceStore::setInt(kCashKey, kStartingCash);
  if (!PreferenceStore::hasKey(lockKey(0))) {
    for (int i = 0; i < count() - 1; ++i) PreferenceStore::setInt(lockKey(i), 0);
    PreferenceStore::setInt(lockKey(0), 1);
  }
  if (!PreferenceStore::hasKey(kUnlockedKey)) PreferenceStore::setInt(kUnlockedKey, 1);
  if (!PreferenceStore::hasKey(kSelectedKey)) PreferenceStore::setInt(kSelectedKey, 0);
}

void StoreManager::showElement() {
  // Cleared before the range check, so an empty store shows no stale price.
  if (_PriceText) _PriceText->text.clear();
  if (Index < 0 || Index >= count()) return;
  const _StoreElementProperties& element = StoreElements[static_cast<std::size_t>(Index)];
  if (_NameText) _NameText->text = element._Name;
  if (_PriceText) _PriceText->text = Coins::text(element._Price);
  const bool owned = PreferenceStore::getInt(lockKey(Index)) == 1;
  if (btnBuy) {
    if (auto* image = btnBuy->getComponent<gm::UiImage>()) image->sprite = owned ? NextImage : BuyImage;
  }
  if (LockImage) LockImage->sceneObject().setActive(!owned);
  isBuy = !owned;
}

void StoreManager::step(int by) {
  if (count() == 0) return;
  OldIndex = Index;
  // The second count() keeps the result from going negative: with 4 elements, stepping back from 0
  // gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
  Index = ((Index + by) % count() + count()) % count();
  showElement();
}

// What is kept, stored and shown is one whole number, so a restart shows the
// same balance.
void StoreManager::setCash(float cash) {
  const int whole = Coins::whole(cash);
  _TotalCash = static_cast<float>(whole);
  PreferenceStore::setInt(kCashKey, whole);
  if (TotalCash) TotalCash->text = Coins::text(_TotalCash);
}

void StoreManager::showMessage(const std::string& msg) {
  // Ends the previous message's wait, which would otherwise hide the panel while the new message
  // is still up.
  stopAllTasks();
  startTask(ShowDialogue(msg, false));
}

}  // namespace Kelvo
