#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a loading panel: hides the cross-promotion button while loading. No advert.
class LoadingIconAd : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> cp;  // may be empty

  void onEnable() override {
    if (cp) cp->setActive(false);
  }
  void onDisable() override {
    if (cp) cp->setActive(true);
  }
  auto references() { return std::tie(cp); }
};
