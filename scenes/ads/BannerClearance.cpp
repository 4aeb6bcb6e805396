#include "scenes/ads/BannerClearance.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/services/AdStandIn.h"

void BannerClearance::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { place(); });
  place();
}

void BannerClearance::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

void BannerClearance::place() {
  auto* rect = getComponent<gm::RectTransform>();
  const auto* canvas = sceneObject().getComponentInParent<gm::Canvas>();
  if (rect == nullptr || canvas == nullptr) return;
  if (!homeTaken_) {
    home_ = rect->anchoredPosition;
    homeTaken_ = true;
  }
  const float bottom = canvas->size().y * 0.5f + home_.y - rect->sizeDelta.y * 0.5f;
  const float clear = gm::AdStandIn::kBannerHeight + kGap;
  rect->anchoredPosition = {home_.x, home_.y + std::max(0.0f, clear - bottom)};
}
