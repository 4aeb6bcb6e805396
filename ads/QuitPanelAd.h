#pragma once
#include "platform/core/Behaviour.h"

// On a quit panel: asks for the quit interstitial when shown.
class QuitPanelAd : public gm::Behaviour {
 public:
  void onEnable() override;
};
