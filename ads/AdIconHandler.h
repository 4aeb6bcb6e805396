#pragma once
#include "platform/core/Behaviour.h"

// Bound by scenes to an advert icon; the icon advert is gone, so it does nothing.
class AdIconHandler : public gm::Behaviour {
 public:
  void HandleIconAd() {}
};
