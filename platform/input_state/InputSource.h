#pragma once
#include <vector>

#include "platform/input_state/InputEvent.h"

namespace gm {

// Supplies the input events of each frame (the SDL window, a scripted timeline).
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events that happen before frame `frame` (0-based) starts.
  virtual void poll(int frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace gm
