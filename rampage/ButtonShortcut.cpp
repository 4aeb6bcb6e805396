#include "rampage/ButtonShortcut.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "rampage/DialogButton.h"

namespace rampage {

namespace {

// The frame in which a press of each virtual button last tapped a button: a
// pause button that opens a dialog must not let the dialog's resume button
// answer the same press.
struct LastTap {
  std::string name;
  int frame = -1;
};

bool firstTapThisFrame(const std::string& name) {
  static LastTap taps[4];
  const int frame = gm::Time::frameCount();
  for (LastTap& tap : taps) {
    if (tap.name == name) {
      if (tap.frame == frame) return false;
      tap.frame = frame;
      return true;
    }
  }
  for (LastTap& tap : taps) {
    if (tap.name.empty()) {
      tap = LastTap{name, frame};
      return true;
    }
  }
  return true;
}

}  // namespace

void ButtonShortcut::onFrame() {
  if (!gm::Input::getButtonDown(buttonName)) return;
  auto* button = getComponent<DialogButton>();
  if (button == nullptr || !button->isActive || !button->isActiveAndEnabled()) return;
  if (!button->reachableAtCentre()) return;  // under a modal dialog
  if (!firstTapThisFrame(buttonName)) return;
  if (!button->TouchDown_Click_Event.empty()) button->TouchDown_Click_Event.invoke(sceneObject());
}

}  // namespace rampage
