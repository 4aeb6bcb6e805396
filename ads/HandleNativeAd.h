#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a result, pause or rate-us panel: while the panel shows, the banner moves
// to the panel placement, the cross-promotion buttons show, and panels with a
// known name ask for their interstitial once each time they open.
class HandleNativeAd : public gm::Behaviour {
 public:
  std::vector<gm::Ref<gm::SceneObject>> cpAd;  // cross-promotion buttons shown with the panel

  void onEnable() override;
  void onDisable() override;

  // The interstitial a panel of this name asks for; none for any other name (exact, case included).
  static std::optional<int> interstitialFor(std::string_view panelName);

 private:
  void showPromotions(bool show);
};
