#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Handedness.h"
#include "platform/services/Screen.h"

namespace rampage {

// The spread's factor on a 16:9 screen (from the 800 x 480 reference): the
// size that HUD panels and close-set buttons are laid out for.
inline constexpr float kSixteenByNineSpread = 480.0f / 800.0f * 16.0f / 9.0f;

// The local scale and position that a screen-fit component adapts from, as the
// scene gave them. A new screen size adapts these again, never the already
// adapted values, so a window resized back and forth ends where it started.
class ScreenFitReference {
 public:
  void take(const gm::Transform& t) {
    scale_ = t.localScale();
    position_ = t.localPosition();
    taken_ = true;
    markFitted();
  }
  // On an upright screen the landscape arrangement shrinks with the width
  // until nothing can be read: such a screen puts the object here instead (x
  // before the spread, as the scene's own place) and grows it by `grow`.
  void setUpright(glm::vec2 position, float grow) { setUpright(position, glm::vec3(grow)); }
  // Likewise, scaled by `scaleBy` (a panel of another shape there).
  void setUpright(glm::vec2 position, glm::vec3 scaleBy) {
    uprightPosition_ = position;
    uprightScaleBy_ = scaleBy;
    hasUpright_ = true;
  }
  static bool upright() { return gm::Screen::width() < gm::Screen::height(); }
  // `swapsWithHand`: the place mirrors across the middle for a left-handed player.
  void restore(gm::Transform& t, bool swapsWithHand = false) const {
    const bool turned = hasUpright_ && upright();
    t.setLocalScale(turned ? scale_ * uprightScaleBy_ : scale_);
    t.setLocalPosition(handed(turned ? glm::vec3(uprightPosition_, position_.z) : position_, swapsWithHand));
  }
  static glm::vec3 handed(glm::vec3 position, bool swapsWithHand) {
    if (swapsWithHand && gm::Handedness::leftHanded()) position.x = -position.x;
    return position;
  }
  bool taken() const { return taken_; }
  glm::vec3 scale() const { return scale_; }
  // The screen changed size since the last fit (while the component was off, say).
  bool stale() const { return taken_ && fittedFor_ != gm::Screen::sizeVersion(); }
  void markFitted() { fittedFor_ = gm::Screen::sizeVersion(); }

 private:
  glm::vec3 scale_{1.0f};
  glm::vec3 position_{0.0f};
  glm::vec2 uprightPosition_{0.0f};
  glm::vec3 uprightScaleBy_{1.0f};
  bool hasUpright_ = false;
  bool taken_ = false;
  std::uint64_t fittedFor_ = 0;
};

}  // namespace rampage
