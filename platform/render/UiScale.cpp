#include "platform/render/UiScale.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Screen.h"

namespace gm {
namespace {

float& current() {
  static float scale = 1.0f;
  return scale;
}

float clamped(float scale) { return std::isfinite(scale) ? std::clamp(scale, UiScale::kLeast, UiScale::kMost) : 1.0f; }

}  // namespace

void UiScale::load() {
  const float before = current();
  current() = clamped(PreferenceStore::getFloat(kKey, 1.0f));
  if (current() != before) Screen::relayout();
}

float UiScale::value() { return current(); }

void UiScale::set(float scale) {
  const float before = current();
  current() = clamped(scale);
  PreferenceStore::setFloat(kKey, current());
  if (current() != before) Screen::relayout();
}

void UiScale::reset() { current() = 1.0f; }

}  // namespace gm
