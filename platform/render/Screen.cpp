/*
 * Holds the screen's size, density and orientation in one process-wide record that every getter
 * and setter reaches through state(). Setters only write the record, so a new value is seen at the
 * next read.
 */
#include "platform/render/Screen.h"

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
};

// Built on the first call, so code that runs during static initialisation already finds the
// defaults.
ScreenState& state() {
  static ScreenState screen;
  return screen;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }

void Screen::setResolution(int width, int height) {
  // A zero-sized window (minimised) would divide by zero in every aspect ratio.
  state().width = std::max(1, width);
  state().height = std::max(1, height);
}

float Screen::dpi() { return state().dpi; }
void Screen::setDpi(float dpi) { state().dpi = dpi; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::setOrientation(ScreenOrientation orientation) { state().orientation = orientation; }
// A fresh record brings all four fields back to their defaults at once.
void Screen::reset() { state() = ScreenState{}; }

}  // namespace gm
