/*
 * Picks the buy button's caption each frame from the store's state and the saved selection,
 * writing it only when it differs.
 */
#include "scenes/hunt/StoreBuyCaption.h"

#include "platform/prefs/PreferenceStore.h"

void StoreBuyCaption::onFrame() {
  if (!store || !caption) return;
  const char* text = "Buy";
  if (!store->isBuy) {
    text = gm::PreferenceStore::getInt(Kelvo::StoreManager::kSelectedKey) == store->Index ? "Selected" : "Select";
  }
  if (caption->text != text) caption->text = text;
}
