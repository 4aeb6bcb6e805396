/*
 * Plays a one-shot sound on each tap, subscribing on the first frame and unsubscribing on
 * destruction.
 */
#include "scenes/rampage/ButtonClickSound.h"

#include "rampage/DialogButton.h"

using namespace rampage;

void ButtonClickSound::onFirstFrame() {
  if (auto* button = getComponent<DialogButton>()) button->TouchDown_Click_Event.add(this, &ButtonClickSound::clicked);
}

void ButtonClickSound::onDestroy() {
  if (auto* button = getComponent<DialogButton>())
    button->TouchDown_Click_Event.remove(this, &ButtonClickSound::clicked);
}

void ButtonClickSound::clicked(gm::SceneObject& sender) {
  (void)sender;
  // Stays silent if the source is gone or no clip was set.
  if (source && click) source->playOneShot(click);
}
