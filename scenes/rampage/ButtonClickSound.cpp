/*
 * Listens to the DialogButton on its own object from the first frame until destruction, playing a
 * clip per tap.
 */
#include "scenes/rampage/ButtonClickSound.h"

#include "platform/core/CloneMap.h"
#include "rampage/DialogButton.h"

void ButtonClickSound::onFirstFrame() {
  if (auto* button = getComponent<DialogButton>()) button->TouchDown_Click_Event.add(this, &ButtonClickSound::clicked);
}

void ButtonClickSound::onDestroy() {
  // Names the same receiver and method as the add, to undo exactly that subscription.
  if (auto* button = getComponent<DialogButton>())
    button->TouchDown_Click_Event.remove(this, &ButtonClickSound::clicked);
}

void ButtonClickSound::clicked(gm::SceneObject& sender) {
  (void)sender;
  if (source && click) source->playOneShot(click);
}

void ButtonClickSound::onCloned(const gm::CloneMap& map) { source = map.remap(source); }
