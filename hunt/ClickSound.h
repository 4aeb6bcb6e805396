#pragma once
#include "platform/core/Event.h"

namespace Kelvo {

// The button click of the loaded scene. The audio controller lives with the
// menus, which build on the gameplay code and not the other way round, so the
// gameplay side raises this event and the scene's audio controller listens
// (from its enable to its disable: the event outlives every scene).
class ClickSound {
 public:
  ClickSound() = delete;

  static inline gm::Event<> requested;

  // Plays the click where an audio controller listens; silent otherwise.
  static void Click() { requested.invoke(); }
};

}  // namespace Kelvo
