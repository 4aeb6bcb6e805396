#include "rampage_menus/ReferenceScreen.h"

#include "platform/services/Screen.h"

namespace rampage {

// Written as the time bar's helpers are, so both place things alike.
float ReferenceScreen::getX(float v) {
  return ((v / 960.0f) * 100.0f / 100.0f) * static_cast<float>(gm::Screen::width());
}

float ReferenceScreen::getY(float v) {
  return ((v / 640.0f) * 100.0f / 100.0f) * static_cast<float>(gm::Screen::height());
}

}  // namespace rampage
