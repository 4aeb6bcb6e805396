#pragma once
#include "platform/core/Behaviour.h"

namespace Kelvo {

// Relays the first-frame, enable and disable callbacks to named hooks, so
// that the designer hooks can keep fields named after those moments.
class LifecycleHooks : public gm::Behaviour {
 public:
  void onEnable() override { whenEnabled(); }
  void onFirstFrame() override { whenFirstFrame(); }
  void onDisable() override { whenDisabled(); }

 protected:
  virtual void whenEnabled() {}
  virtual void whenFirstFrame() {}
  virtual void whenDisabled() {}
};

}  // namespace Kelvo
