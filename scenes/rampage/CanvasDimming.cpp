/*
 * Darkens a list of graphics and switches off a list of behaviours while enabled, then puts both
 * back from saved copies.
 */
#include "scenes/rampage/CanvasDimming.h"

void CanvasDimming::onEnable() {
  own_.assign(graphics.size(), gm::Color::white());
  // Stands in for black laid over the colour: at an opacity of 0.6 a channel of 0.5 becomes 0.2.
  // Alpha is kept.
  const float shade = 1.0f - dimmerAlpha;
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    if (!graphics[i]) continue;
    gm::Color& color = graphics[i]->color;
    own_[i] = color;
    color = gm::Color(color.r * shade, color.g * shade, color.b * shade, color.a);
  }
  ownEnabled_.assign(blocked.size(), true);
  for (std::size_t i = 0; i < blocked.size(); ++i) {
    if (!blocked[i]) continue;
    // Saved so that a behaviour already off stays off afterwards.
    ownEnabled_[i] = blocked[i]->enabled();
    blocked[i]->setEnabled(false);
  }
}

void CanvasDimming::onDisable() {
  for (std::size_t i = 0; i < graphics.size() && i < own_.size(); ++i) {
    if (graphics[i]) graphics[i]->color = own_[i];
  }
  own_.clear();
  for (std::size_t i = 0; i < blocked.size() && i < ownEnabled_.size(); ++i) {
    if (blocked[i]) blocked[i]->setEnabled(ownEnabled_[i]);
  }
  ownEnabled_.clear();
}

// A clone must not restore values saved by its original.
void CanvasDimming::onCloned() {
  own_.clear();
  ownEnabled_.clear();
}
