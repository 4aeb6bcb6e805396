/*
 * Turns the scroll bar's value into positions of strip and handle, and turns a button's position
 * back into a value.
 */
#include "scenes/hunt/LevelStripScroller.h"

#include <algorithm>

void LevelStripScroller::onCreate() {
  if (!scrollbar) return;
  scrollbar->onValueChanged.addSceneListener([this](float value) { place(value); });
  place(scrollbar->value());
}

void LevelStripScroller::place(float value) {
  if (strip) strip->anchoredPosition.x = (0.5f - value) * stripTravel;
  if (handle) handle->anchoredPosition.x = (value - 0.5f) * handleTravel;
}

void LevelStripScroller::reveal(const gm::RectTransform& button) {
  if (!scrollbar || !strip || stripTravel <= 0.0f) return;
  const float x = button.anchoredPosition.x;  // from the strip's centre
  // A strip at -x would centre the button. Clamping around that leaves the strip alone when the
  // button is already well inside the view.
  const float stripX = std::clamp(strip->anchoredPosition.x, -x - keepInside, -x + keepInside);
  scrollbar->setValue(0.5f - stripX / stripTravel);
}
