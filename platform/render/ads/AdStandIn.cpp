#include "platform/render/ads/AdStandIn.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/FocusNavigator.h"
#include "platform/render/ads/LocalAdService.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/UiImage.h"
#include "platform/services/Screen.h"

namespace gm {
namespace {

constexpr glm::vec2 kReference{800.0f, 480.0f};

UiText& label(SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, int fontSize,
              const std::string& text) {
  SceneObject& object = SceneObject::create(name, &parent.transform());
  object.addComponent<RectTransform>().place({0.5f, 0.5f}, at, size);
  return object.addComponent<UiText>([&](UiText& t) {
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
  });
}

}  // namespace

AdStandIn& AdStandIn::create(LocalAdService& service) {
  SceneObject& object = SceneObject::create("AdStandIn");
  object.keepAcrossSceneLoads();
  AdStandIn& standIn = object.addComponent<AdStandIn>([&](AdStandIn& s) { s.service_ = service.weak_from_this(); });
  standIn.build();
  // Over every scene, so the game's menus cannot reach its close buttons: it steers its own.
  FocusNavigator& focus = object.addComponent<FocusNavigator>();
  for (const char* name : {"InterstitialAd/InterstitialAdClose", "RewardedVideoAd/RewardedVideoAdClose"}) {
    if (Transform* close = object.transform().find(name))
      focus.add(close->sceneObject().getComponent<UiButton>()->focusTarget());
  }
  return standIn;
}

float AdStandIn::bannerTopPixels() {
  // As the overlay's canvas scales: width and height blended in log space.
  const float logW = std::log2(static_cast<float>(Screen::width()) / kReference.x);
  const float logH = std::log2(static_cast<float>(Screen::height()) / kReference.y);
  return kBannerHeight * std::exp2(logW + (logH - logW) * kMatchWidthOrHeight);
}

void AdStandIn::onFrame() {
  const auto service = service_.lock();
  if (!videoShown() || !countdownText_ || !service) return;
  const int left = static_cast<int>(std::ceil(service->rewardedVideoSecondsLeft()));
  countdownText_->text = "Reward in " + std::to_string(left) + " s";
}

void AdStandIn::showBanner(int placement) {
  banner_->setActive(true);
  bannerText_->text = "BANNER ADVERT - stand-in, placement " + std::to_string(placement);
}

void AdStandIn::hideBanner() { banner_->setActive(false); }

void AdStandIn::showInterstitial(int placement) {
  interstitial_->setActive(true);
  interstitialText_->text = "INTERSTITIAL ADVERT\nstand-in, placement " + std::to_string(placement);
}

void AdStandIn::showVideo(int placement) {
  video_->setActive(true);
  videoText_->text = "REWARDED VIDEO\nstand-in, placement " + std::to_string(placement);
  onFrame();
}

void AdStandIn::hideVideo() { video_->setActive(false); }
bool AdStandIn::videoShown() const { return video_ && video_->activeSelf(); }
bool AdStandIn::interstitialShown() const { return interstitial_ && interstitial_->activeSelf(); }

void AdStandIn::build() {
  sceneObject().addComponent<Canvas>([](Canvas& c) {
    c.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = kReference;
    c.matchWidthOrHeight = kMatchWidthOrHeight;
    c.sortingOrder = kSortingOrder;
    c.overGui = true;  // over the scenes' immediate-mode HUD too (a level's time bar)
    // A network's banner keeps its own size whatever the game's interface
    // size; grown, it would cover the menus' foot rows that stay as they are.
    c.growsWithInterfaceSize = false;
  });
  SceneObject& banner = SceneObject::create("BannerAd", &transform());
  banner.addComponent<RectTransform>([](RectTransform& r) {
    // In the middle of the bottom edge: clear of the menus' foot buttons and
    // of the game's sticks and buttons in the corners.
    r.anchorMin = {0.5f, 0.0f};
    r.anchorMax = {0.5f, 0.0f};
    r.pivot = {0.5f, 0.0f};
    r.sizeDelta = {kBannerWidth, kBannerHeight};
  });
  banner.addComponent<UiImage>([](UiImage& i) { i.color = Color(0.95f, 0.95f, 0.85f, 0.95f); });
  bannerText_ = label(banner, "BannerAdText", {0.0f, 0.0f}, {250.0f, 24.0f}, 14, "");
  bannerText_->color = Color(0.1f, 0.1f, 0.1f);
  banner_ = banner;

  SceneObject& interstitial = panel("InterstitialAd", Color(0.12f, 0.2f, 0.35f, 0.97f));
  // Two short lines each, so they fit an upright phone's width too.
  interstitialText_ = label(interstitial, "InterstitialAdText", {0.0f, 65.0f}, {700.0f, 60.0f}, 26, "");
  label(interstitial, "InterstitialAdNote", {0.0f, 5.0f}, {700.0f, 40.0f}, 16,
        "The game's own placeholder:\nno advert network is contacted");
  closeButton(interstitial, "InterstitialAdClose").onClick.addSceneListener([this] {
    interstitial_->setActive(false);
  });
  interstitial_ = interstitial;

  SceneObject& video = panel("RewardedVideoAd", Color(0.3f, 0.12f, 0.3f, 0.97f));
  videoText_ = label(video, "RewardedVideoAdText", {0.0f, 80.0f}, {700.0f, 60.0f}, 26, "");
  label(video, "RewardedVideoAdNote", {0.0f, 35.0f}, {700.0f, 40.0f}, 16,
        "The game's own placeholder:\nclosing before the end skips the reward");
  countdownText_ = label(video, "RewardedVideoAdCountdown", {0.0f, -20.0f}, {400.0f, 50.0f}, 34, "");
  closeButton(video, "RewardedVideoAdClose").onClick.addSceneListener([this] {
    if (const auto service = service_.lock()) service->skipRewardedVideo();
  });
  video_ = video;
}

SceneObject& AdStandIn::panel(const std::string& name, Color color) {
  SceneObject& object = SceneObject::create(name, &transform());
  object.addComponent<RectTransform>().fill();
  object.addComponent<UiImage>([&](UiImage& i) { i.color = color; });  // also takes the taps meant for the game
  object.setActive(false);
  return object;
}

UiButton& AdStandIn::closeButton(SceneObject& parent, const std::string& name) {
  SceneObject& object = SceneObject::create(name, &parent.transform());
  object.addComponent<RectTransform>().place({0.5f, 0.5f}, {0.0f, -110.0f}, {180.0f, 54.0f});
  object.addComponent<UiImage>([](UiImage& i) { i.color = Color(0.9f, 0.9f, 0.92f); });
  label(object, name + "Label", {0.0f, 0.0f}, {170.0f, 40.0f}, 20, "Close").color = Color(0.1f, 0.1f, 0.1f);
  return object.addComponent<UiButton>([](UiButton& b) {
    b.focusedColor = Color(1.0f, 0.85f, 0.3f);
    b.pressedByBackKey = true;  // Escape or a gamepad's B closes the advert, as on a phone
  });
}

}  // namespace gm
