#include "rampage_menus/AppPaused.h"

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Rect.h"
#include "platform/render/gui/Gui.h"

namespace rampage {

void AppPaused::onFirstFrame() {
  if (gm::PreferenceStore::getInt("FirstTime") != 1) gm::PreferenceStore::setInt("FirstTime", 1);
}

void AppPaused::onFocusChanged(bool focused) { isPaused = !focused; }

void AppPaused::onPauseChanged(bool paused) {
  isPaused = paused;
  gm::Log::debug(paused ? "PausedTrue" : "PausedFalse");
}

void AppPaused::onGui(gm::Gui& gui) {
  if (isPaused) gui.label(gm::Rect{100.0f, 100.0f, 50.0f, 30.0f}, "Game paused");
}

}  // namespace rampage
