#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Sends one analytics design event when a scene's button or hook triggers it.
class GAListener : public gm::Behaviour {
 public:
  std::string EventID;  // the design event's name

  void Trigger();
};
