/*
 * Connects a button's tap event to a stored function once, on the first frame, and logs an error
 * if the object has no such button.
 */
#include "scenes/rampage/ButtonAction.h"

#include "platform/core/Log.h"
#include "rampage/DialogButton.h"

using namespace rampage;

void ButtonAction::onFirstFrame() {
  auto* button = getComponent<DialogButton>();
  if (button == nullptr) {
    gm::Log::error("ButtonAction on \"" + sceneObject().name() + "\": no DialogButton to listen to");
    return;
  }
  click_ = button->TouchDown_Click_Event.connect(this, &ButtonAction::clicked);
}

void ButtonAction::clicked(gm::SceneObject& sender) {
  (void)sender;
  // An unset action is allowed; calling an empty std::function would throw.
  if (action) action();
}
