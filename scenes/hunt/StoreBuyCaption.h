#pragma once
#include <tuple>

#include "hunt_menus/StoreManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ui/UiText.h"

// Says what the store's buy button does for the element shown: buy it, select
// it, or nothing more when it is the selected one.
class StoreBuyCaption : public gm::Behaviour {
 public:
  gm::Ref<Kelvo::StoreManager> store;
  gm::Ref<gm::UiText> caption;

  void onFrame() override;
  auto references() { return std::tie(store, caption); }
};
