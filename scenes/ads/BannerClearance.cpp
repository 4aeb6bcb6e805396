/*
 * Lifts an element above the banner's band, measuring when enabled and again at each screen size
 * change until disabled.
 */
#include "scenes/ads/BannerClearance.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ads/AdStandIn.h"
#include "platform/render/ui/Canvas.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/services/Screen.h"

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
  // Measuring from home keeps lifts from adding up and lets the button sink back in a taller
  // window.
  rect->anchoredPosition = home_;
  const float scale = canvas->scaleFactor();
  const float missing = gm::AdStandIn::bannerTopPixels() + kGap * scale - rect->screenRect().y;
  // Pixels become canvas units: 10 missing at scale 2 lift it by 5.
  if (missing > 0.0f) rect->anchoredPosition.y += missing / scale;
}
