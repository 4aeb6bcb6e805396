#include "scenes/hunt/LevelStripScroller.h"

void LevelStripScroller::onCreate() {
  if (!scrollbar) return;
  scrollbar->onValueChanged.addSceneListener([this](float value) { place(value); });
  place(scrollbar->value());
}

void LevelStripScroller::place(float value) {
  if (strip) strip->anchoredPosition.x = (0.5f - value) * stripTravel;
  if (handle) handle->anchoredPosition.x = (value - 0.5f) * handleTravel;
}
