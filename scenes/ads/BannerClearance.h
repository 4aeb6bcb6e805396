#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

// Keeps a button of a menu's foot row clear of the band the banner stand-in
// takes along the bottom edge: where a short window would sink the button into
// the band, it rises just above it; elsewhere it keeps its own place.
class BannerClearance : public gm::Behaviour {
 public:
  static constexpr float kGap = 8.0f;  // canvas units between the band and the button

  void onEnable() override;
  void onDisable() override;

 private:
  void place();

  glm::vec2 home_{0.0f};
  bool homeTaken_ = false;
  gm::Event<>::ListenerId screenListener_ = 0;
};
