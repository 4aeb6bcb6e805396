#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/FocusNavigator.h"

// A place on a panel where the keyboard and gamepad focus rests on no button:
// a question whose answers are equal (the consent question) starts there, and
// the arrows then choose. While the focus rests here, hint shows instead of a ring.
class FocusRest : public gm::Behaviour {
 public:
  static constexpr int kRank = -1;  // before every ranked button: it starts the focus whenever it shows

  gm::Ref<gm::SceneObject> hint;  // shown while the focus rests here

  void onDisable() override;
  // Reachable while shown and not covered by something over its panel; pressing it does nothing.
  gm::FocusNavigator::Target focusTarget();
  auto references() { return std::tie(hint); }
};
