#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "rampage/ScreenFitReference.h"

namespace rampage {

// A HUD picture or text that neither spreads nor scales with the screen, but
// takes another place and a larger size on an upright screen (a menu's
// title, say), and its own again when the screen turns back.
class UprightPlace : public gm::Behaviour {
 public:
  glm::vec2 position{0.0f};  // HUD units, in its parent
  float grow = 1.0f;

  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;

 private:
  void place();

  ScreenFitReference reference_;
  gm::Event<>::ListenerId screenListener_ = 0;
};

}  // namespace rampage
