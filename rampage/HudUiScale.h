#pragma once
#include "platform/core/Transform.h"

namespace rampage {

// The player's interface size (gm::UiScale) for a screen-fit HUD object: the
// outermost fitted object of a group grows by it about its own place, and
// what is fitted inside it grows with it, so nothing grows twice.
float hudUiScaleFor(const gm::Transform& fitted);

}  // namespace rampage
