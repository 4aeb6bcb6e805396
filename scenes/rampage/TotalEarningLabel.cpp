/*
 * Writes the stored total into the text once, on the first frame.
 */
#include "scenes/rampage/TotalEarningLabel.h"

#include <string>

#include "platform/prefs/PreferenceStore.h"

void TotalEarningLabel::onFirstFrame() {
  if (text) text->text = std::to_string(gm::PreferenceStore::getInt("TotalEarning"));
}
