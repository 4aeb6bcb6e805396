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

// The phone the layouts are made for at 1, in CSS pixels, held sideways.
constexpr float kPhoneLongSide = 844.0f;
constexpr float kPhoneShortSide = 390.0f;

// How many times larger than that phone the screen is, in CSS pixels. A
// screen taller than it is wide, or at least twice as wide as it is tall, is
// a phone, its short side 390 CSS pixels whatever its pixel count; any other
// screen (a window on a desktop) has one pixel per CSS pixel. An upright
// screen fits the layouts to its width, so its width counts against the
// phone's long side (an upright phone never shrinks them).
float timesThePhone() {
  const auto width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  const float shortSide = std::max(std::min(width, height), 1.0f);
  const bool phone = height > width || width >= 2.0f * height;
  const float pixelsPerCss = phone ? shortSide / kPhoneShortSide : 1.0f;
  return std::min(width / kPhoneLongSide, height / kPhoneShortSide) / pixelsPerCss;
}

float clamped(float scale) { return std::isfinite(scale) ? std::clamp(scale, UiScale::kLeast, UiScale::kMost) : 1.0f; }

}  // namespace

void UiScale::load() {
  const float before = current();
  current() = clamped(PreferenceStore::getFloat(kKey, 1.0f));
  if (current() != before) Screen::relayout();
}

float UiScale::value() { return current(); }

float UiScale::applied() {
  if (current() >= 1.0f) return current();
  const float least = std::min(1.0f, 1.0f / std::max(timesThePhone(), 1e-3f));
  return std::max(current(), least);
}

void UiScale::set(float scale) {
  const float before = current();
  current() = clamped(scale);
  PreferenceStore::setFloat(kKey, current());
  if (current() != before) Screen::relayout();
}

void UiScale::reset() { current() = 1.0f; }

}  // namespace gm
