/*
 * Writes the stored TotalEarning into the label once; a value stored after the first frame does
 * not show.
 */
#include "scenes/rampage/TotalEarningLabel.h"

#include <string>

#include "platform/core/CloneMap.h"
#include "platform/prefs/PreferenceStore.h"

void TotalEarningLabel::onFirstFrame() {
  if (text) text->text = std::to_string(gm::PreferenceStore::getInt("TotalEarning"));
}

void TotalEarningLabel::onCloned(const gm::CloneMap& map) { text = map.remap(text); }
