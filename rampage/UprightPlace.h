#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "rampage/ScreenFitReference.h"

namespace rampage {

// A HUD picture or text that neither spreads nor scales with the screen, but
// takes another place and a larger size on an upright screen (a menu's
// title, say), and its own again when the screen turns back.
class UprightPlace : public gm::Behaviour {
 public:
  glm::vec2 position{0.0f};  // HUD units, in its parent
  float grow = 1.0f;
  glm::vec2 stretch{1.0f};                    // a panel of another shape upright: its size there over its own
  std::shared_ptr<gm::Sprite> uprightSprite;  // drawn for that shape, when it has one

  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;

 private:
  void place();

  ScreenFitReference reference_;
  std::shared_ptr<gm::Sprite> ownSprite_;
  gm::Event<>::ListenerId screenListener_ = 0;
};

}  // namespace rampage
