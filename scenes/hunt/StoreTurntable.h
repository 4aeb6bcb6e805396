#pragma once
#include <tuple>

#include "hunt_menus/StoreManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Shows the store's current element alone on its stand, turning.
class StoreTurntable : public gm::Behaviour {
 public:
  gm::Ref<Kelvo::StoreManager> store;
  float degreesPerSecond = 40.0f;  // real time: the store turns while time is stopped too

  void onEnable() override;
  void onFrame() override;
  auto references() { return std::tie(store); }

 private:
  void showOnly(int index);
  int shown_ = -1;
};
