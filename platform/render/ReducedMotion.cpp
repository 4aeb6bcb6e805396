/*
 * Keeps the setting in memory so that enabled needs no store read; load brings it in from the
 * store, and set updates both.
 */
#include "platform/render/ReducedMotion.h"

#include "platform/prefs/PreferenceStore.h"

namespace gm {
namespace {

bool& current() {
  static bool on = false;
  return on;
}

}  // namespace

void ReducedMotion::load() { current() = PreferenceStore::getInt(kKey, 0) != 0; }

bool ReducedMotion::enabled() { return current(); }

void ReducedMotion::set(bool on) {
  current() = on;
  PreferenceStore::setInt(kKey, on ? 1 : 0);
}

void ReducedMotion::reset() { current() = false; }

}  // namespace gm
