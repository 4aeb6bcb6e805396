/*
 * Raises its object until the panel's bounds overlap no listed control, on the first frame and
 * whenever the screen size changes while enabled.
 */
#include "scenes/rampage/ClearOfControls.h"

#include <algorithm>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/services/Screen.h"

namespace {

// Touching edges count as apart, so with a zero gap a panel resting on a control isn't lifted
// again.
bool sideBySideOrApart(const gm::Bounds& a, const gm::Bounds& b) {
  return a.max().x <= b.min().x || b.max().x <= a.min().x || a.max().y <= b.min().y || b.max().y <= a.min().y;
}

// The collider comes before the picture, since the two can differ in size. Hidden controls have no
// area.
std::optional<gm::Bounds> pressArea(const gm::SceneObject& control) {
  if (!control.activeInHierarchy()) return std::nullopt;
  if (const auto* collider = control.getComponent<gm::Collider>()) return collider->bounds();
  if (const auto* picture = control.getComponent<gm::SpriteRenderer>()) return picture->bounds();
  return std::nullopt;
}

}  // namespace

void ClearOfControls::onEnable() {
  screenListener_ = gm::Screen::sizeChanged().add([this] { rise(); });
}

void ClearOfControls::onFirstFrame() { rise(); }

void ClearOfControls::onDisable() { gm::Screen::sizeChanged().remove(screenListener_); }

// A control lower on the screen lifts the panel above it; the lifted panel may
// then meet a higher one, so it looks again (each pass clears one more).
void ClearOfControls::rise() {
  if (!panel) return;
  // Limits the work to one pass more than there are controls.
  for (std::size_t pass = 0; pass <= controls.size(); ++pass) {
    const gm::Bounds own = panel->bounds();
    float lift = 0.0f;
    for (const auto& control : controls) {
      const std::optional<gm::Bounds> other = control ? pressArea(*control) : std::nullopt;
      // A control's top at 2.0, a gap of 0.1 and the panel's bottom at 1.5 give a lift of 0.6; the
      // largest wins.
      if (other && !sideBySideOrApart(own, *other)) lift = std::max(lift, other->max().y + gap - own.min().y);
    }
    if (lift <= 0.0f) return;
    // Moves this object, so the panel must move with it.
    glm::vec3 at = transform().position();
    at.y += lift;
    transform().setPosition(at);
  }
}
