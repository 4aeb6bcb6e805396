#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiText.h"

namespace gm {

class LocalAdService;

// What the local advert service shows in a window: clearly labelled
// placeholders for a banner, an interstitial and a rewarded video, drawn over
// every scene and kept across scene loads. Nothing is fetched.
class AdStandIn : public Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;  // over every game canvas
  // The overlay's canvas: 800 x 480 reference units, half by width, half by
  // height. The banner runs along the bottom edge, this many units tall.
  static constexpr float kMatchWidthOrHeight = 0.5f;
  static constexpr float kBannerHeight = 26.0f;
  // Centred on the bottom edge, between the touch sticks in the left corner
  // and the action buttons in the right one.
  static constexpr float kBannerWidth = 260.0f;
  // Pixels from the bottom edge to the top of the banner's band, at the screen's size now.
  static float bannerTopPixels();

  // Builds the overlay on a new kept object; the service stays the owner of the state.
  static AdStandIn& create(LocalAdService& service);

  void onFrame() override;

  void showBanner(int placement);
  void hideBanner();
  void showInterstitial(int placement);
  void showVideo(int placement);
  void hideVideo();
  bool videoShown() const;
  bool interstitialShown() const;
  auto references() {
    return std::tie(banner_, interstitial_, video_, bannerText_, interstitialText_, videoText_, countdownText_);
  }

 private:
  void build();
  SceneObject& panel(const std::string& name, Color color);
  UiButton& closeButton(SceneObject& parent, const std::string& name);

  std::weak_ptr<LocalAdService> service_;  // empty once the service is gone
  Ref<SceneObject> banner_, interstitial_, video_;
  Ref<UiText> bannerText_, interstitialText_, videoText_, countdownText_;
};

}  // namespace gm
