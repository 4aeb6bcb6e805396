#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Connection.h"
#include "platform/core/SceneObject.h"

// Runs an action of the scene when the DialogButton on its object is tapped:
// how the menus bind their buttons to the operations of their scripts.
class ButtonAction : public gm::Behaviour {
 public:
  std::function<void()> action;

  void onFirstFrame() override;
  void clicked(gm::SceneObject& sender);

 private:
  gm::Connection click_;  // off when this goes
};
