#pragma once
#include "platform/core/Behaviour.h"

// The demo's immediate-mode text: the frame count and a hint, top left.
class DemoGuiText : public gm::Behaviour {
 public:
  void onGui(gm::Gui& gui) override;
};
