#pragma once
#include "hunt/LifecycleHooks.h"
#include "platform/core/Event.h"

namespace Kelvo {

// Runs calls configured on the scene object at three lifecycle moments.
class OnEvent : public LifecycleHooks {
 public:
  gm::Event<> start;      // on the first frame
  gm::Event<> onEnable;   // whenever enabled
  gm::Event<> onDisable;  // whenever disabled

 protected:
  void whenEnabled() override { onEnable.invoke(); }
  void whenFirstFrame() override { start.invoke(); }
  void whenDisabled() override { onDisable.invoke(); }
};

}  // namespace Kelvo
