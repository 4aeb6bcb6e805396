#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

// Puts a UI element of a HUD on the other side of the screen for a
// left-handed player: its anchor, pivot and position mirror across the
// middle. It places itself when shown and again at every relayout, so a
// change in the settings moves it at once.
class HandedPlacement : public gm::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;

 private:
  void place();

  glm::vec2 anchorMin_{0.0f}, anchorMax_{0.0f}, pivot_{0.0f}, position_{0.0f};
  bool homeTaken_ = false;
  gm::Event<>::ListenerId screenListener_ = 0;
};
