#pragma once
#include "hunt/LifecycleHooks.h"
#include "platform/core/Event.h"

namespace Kelvo {

// Runs calls configured on the scene object when it is enabled or disabled.
class OnEnableOnDisable : public LifecycleHooks {
 public:
  gm::Event<> onEnable;
  gm::Event<> onDisable;

 protected:
  void whenEnabled() override { onEnable.invoke(); }
  void whenDisabled() override { onDisable.invoke(); }
};

}  // namespace Kelvo
