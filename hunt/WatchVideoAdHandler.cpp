/*
 * Runs the rewarded-video offer panel, from the request to one of two stored actions.
 * CallWatchVideoAd fills the panel and keeps the actions; the Watch button shows the video, and
 * the ad service's completion event leads to Reward, while the Cancel button leads to
 * cancelPressed. Both endings empty the two actions, which marks the offer as closed. The buttons
 * and the event are bound on enable and released on disable.
 */
#include "hunt/WatchVideoAdHandler.h"

#include "hunt/ClickSound.h"
#include "hunt/CoroutineHandler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AdService.h"

namespace Kelvo {

void WatchVideoAdHandler::onEnable() {
  bindButtons();
  if (gm::AdService* ads = gm::AdService::instance()) {
    ads->rewardedVideoCompleted.add(this, &WatchVideoAdHandler::Reward);
    subscribed_ = true;
    ads->loadRewardedVideo(kPlacement);
  }
}

void WatchVideoAdHandler::onDisable() {
  if (gm::AdService* ads = gm::AdService::instance(); ads != nullptr && subscribed_) {
    ads->rewardedVideoCompleted.remove(this, &WatchVideoAdHandler::Reward);
  }
  subscribed_ = false;
  unbindButtons();
}

bool WatchVideoAdHandler::CallWatchVideoAd(const std::string& title, const std::string& rewardforMessage,
                                           Action OnComplete, Action OnCancel) {
  if (offerOpen()) {
    gm::Log::debug("Video offer \"" + title + "\" refused: another offer is open");
    return false;
  }
  if (!videoAvailable()) {
    // Having no video counts as a cancel, and the result is still true because the request was
    // dealt with, not refused.
    OnSuccess = nullptr;
    onCancel_ = nullptr;
    if (OnCancel) OnCancel();
    return true;
  }
  sceneObject().setActive(true);
  if (TitleText) TitleText->text = title;
  Rewardfor = rewardforMessage;
  setRewardText(rewardforMessage);
  OnSuccess = std::move(OnComplete);
  onCancel_ = std::move(OnCancel);
  return true;
}

bool WatchVideoAdHandler::offerOpen() const {
  // Being active is not enough: a panel shown with both actions empty can still take a new offer.
  return sceneObject().activeInHierarchy() && (OnSuccess != nullptr || onCancel_ != nullptr);
}

void WatchVideoAdHandler::WatchVideoAd() {
  ClickSound::Click();
  if (videoAvailable()) {
    gm::AdService::instance()->showRewardedVideo(kPlacement);
    return;
  }
  setRewardText(kNotAvailable);
  CoroutineHandler::AfterWait(
      *this,
      [this] {
        // Rewardfor is read when the wait ends, so the text put back is that of the offer current
        // by then.
        setRewardText(Rewardfor);
        if (gm::AdService* ads = gm::AdService::instance()) ads->loadRewardedVideo(kPlacement);
      },
      1.0f, true);
}

void WatchVideoAdHandler::Reward() {
  // Emptied before the action runs, so a repeated completion finds nothing left to run. A
  // moved-from std::function has an unspecified state, hence the explicit null.
  Action success = std::move(OnSuccess);
  OnSuccess = nullptr;
  onCancel_ = nullptr;
  if (success) success();
  sceneObject().setActive(false);
}

bool WatchVideoAdHandler::videoAvailable() {
  const gm::AdService* ads = gm::AdService::instance();
  return ads != nullptr && ads->isRewardedVideoAvailable(kPlacement);
}

void WatchVideoAdHandler::cancelPressed() {
  ClickSound::Click();
  Action cancel = std::move(onCancel_);
  onCancel_ = nullptr;
  OnSuccess = nullptr;
  // Hidden before the action runs, so a new offer made by that action keeps its panel.
  sceneObject().setActive(false);
  if (cancel) cancel();
}

void WatchVideoAdHandler::bindButtons() {
  // Clearing first keeps a repeated bind from handling one press twice; it also drops listeners
  // added elsewhere.
  unbindButtons();
  if (Cancel) Cancel->onClick.addListener(this, &WatchVideoAdHandler::cancelPressed);
  if (WatchVideo) WatchVideo->onClick.addListener(this, &WatchVideoAdHandler::WatchVideoAd);
}

void WatchVideoAdHandler::unbindButtons() {
  if (Cancel) Cancel->onClick.removeAllListeners();
  if (WatchVideo) WatchVideo->onClick.removeAllListeners();
}

void WatchVideoAdHandler::setRewardText(const std::string& text) {
  if (RewardforText) RewardforText->text = text;
}

}  // namespace Kelvo
