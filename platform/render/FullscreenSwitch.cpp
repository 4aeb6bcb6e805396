/*
 * Stores the fullscreen choice and passes changes to a callback held in one function-local static.
 */
#include "platform/render/FullscreenSwitch.h"

#include "platform/prefs/PreferenceStore.h"

namespace gm {
namespace {

std::function<bool(bool)>& applier() {
  static std::function<bool(bool)> apply;
  return apply;
}

}  // namespace

void FullscreenSwitch::install(std::function<bool(bool fullscreen)> apply) { applier() = std::move(apply); }

bool FullscreenSwitch::installed() { return static_cast<bool>(applier()); }

bool FullscreenSwitch::on() { return PreferenceStore::isOpen() && PreferenceStore::getInt(kKey, 0) == 1; }

void FullscreenSwitch::set(bool fullscreen) {
  // With no callback installed the check falls through to storing; a callback returning false
  // leaves the stored choice as it was.
  if (applier() && !applier()(fullscreen)) return;
  PreferenceStore::setInt(kKey, fullscreen ? 1 : 0);
}

}  // namespace gm
