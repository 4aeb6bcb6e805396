#pragma once
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a result, pause or rate-us panel: while the panel shows, the banner moves
// to the panel placement, the cross-promotion buttons show, and panels with a
// known name ask for their interstitial once each time they open. A results
// panel is seen first: its interstitial comes a few real seconds after it
// opens, or when it is left before then.
class HandleNativeAd : public gm::Behaviour {
 public:
  static constexpr float kResultsSeenSeconds = 3.0f;  // real seconds: the hunt stops time on its results

  std::vector<gm::Ref<gm::SceneObject>> cpAd;  // cross-promotion buttons shown with the panel

  void onEnable() override;
  void onDisable() override;

  // The interstitial a panel of this name asks for; none for any other name (exact, case included).
  static std::optional<int> interstitialFor(std::string_view panelName);
  // Whether a panel of this name shows a level's results, which come before its advert.
  static bool showsResults(std::string_view panelName);
  auto references() { return std::tie(cpAd); }

 private:
  void showPromotions(bool show);
  void requestPending();

  std::optional<int> pending_;  // a results interstitial not yet asked for
};
