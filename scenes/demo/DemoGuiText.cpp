/*
 * Draws two lines of text on each GUI pass, reusing one style whose font size drops from 18 to 14
 * in between.
 */
#include "scenes/demo/DemoGuiText.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/render/gui/Gui.h"

void DemoGuiText::onGui(gm::Gui& gui) {
  gm::GuiStyle style;
  style.fontSize = 18;
  style.textColor = gm::Color(1.0f, 1.0f, 0.85f);
  gui.label({12, 10, 420, 26}, "Frame " + std::to_string(gm::Time::frameCount()), style);
  style.fontSize = 14;
  gui.label({12, 36, 520, 22}, "Arrows / WASD walk the gorilla, Escape quits", style);
}
