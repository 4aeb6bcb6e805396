/*
 * Reads and writes the steering hand in the preference store.
 */
#include "platform/render/Handedness.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Screen.h"

namespace gm {

bool Handedness::leftHanded() { return PreferenceStore::isOpen() && PreferenceStore::getInt(kKey, 0) == 1; }

void Handedness::setLeftHanded(bool left) {
  // Read before the write, or a change would never be noticed.
  const bool before = leftHanded();
  PreferenceStore::setInt(kKey, left ? 1 : 0);
  if (left != before) Screen::relayout();
}

}  // namespace gm
