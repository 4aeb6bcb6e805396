#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a level selection panel: asks for its interstitial when shown and hides
// the cross-promotion button meanwhile.
class LevelSelectionAd : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> cp;  // may be empty

  void onEnable() override;
  void onDisable() override;
  auto references() { return std::tie(cp); }
};
