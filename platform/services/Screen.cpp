/*
 * Holds one process-wide screen state behind static functions. A change of size or layout units
 * raises the version first and then invokes sizeChanged, so a listener already reads the new
 * values, while code that polls compares versions instead. Nothing here locks, so calls belong on
 * one thread.
 */
#include "platform/services/Screen.h"

#include <algorithm>

namespace gm {
namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr float kDefaultDpi = 96.0f;

struct ScreenState {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  std::uint64_t sizeVersion = 0;
};

ScreenState& state() {
  static ScreenState screen;
  return screen;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }

void Screen::setResolution(int width, int height) {
  // A zero-sized window (minimised) would divide by zero in every aspect ratio.
  const int w = std::max(1, width);
  const int h = std::max(1, height);
  // Compared after clamping, so setting 0 x 0 on a 1 x 1 screen tells nobody.
  if (w == state().width && h == state().height) return;
  state().width = w;
  state().height = h;
  ++state().sizeVersion;
  sizeChanged().invoke();
}

void Screen::relayout() {
  ++state().sizeVersion;
  sizeChanged().invoke();
}

Event<>& Screen::sizeChanged() {
  static Event<> event;
  return event;
}

std::uint64_t Screen::sizeVersion() { return state().sizeVersion; }

float Screen::dpi() { return state().dpi; }
void Screen::setDpi(float dpi) { state().dpi = dpi; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::setOrientation(ScreenOrientation orientation) { state().orientation = orientation; }
// The version goes on from its old value, 7 to 8 for example, because a return to 0 could match a
// number a polling consumer remembers. Listeners stay subscribed and are not called.
void Screen::reset() {
  const std::uint64_t version = state().sizeVersion + 1;
  state() = ScreenState{};
  state().sizeVersion = version;
}

}  // namespace gm
