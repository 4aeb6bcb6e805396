/*
 * Drives a ripple and a set of drops from the model's position, late in the frame. The first frame
 * records the starting position and the ripple's own scale and alpha, which later frames multiply,
 * and hides everything. After that a ground probe decides whether the model is in water, and while
 * it is, one running clock times both ripple and drops.
 */
#include "rampage/WaterSplash.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "rampage/GroundProbe.h"

namespace rampage {

namespace {

constexpr float kNearSurface = 0.6f;  // the feet this close above the water count as in it
constexpr float kRise = 0.01f;        // the ripple lies just above the surface
constexpr float kDropHeight = 1.3f;
constexpr float kDropReach = 1.1f;

float fraction(float value) { return value - std::floor(value); }

}  // namespace

void WaterSplash::onFirstFrame() {
  lastPosition_ = transform().position();
  if (ripple) {
    rippleScale_ = ripple->transform().localScale();
    rippleAlpha_ = ripple->color.a;
  }
  show(ripple.get(), false);
  for (auto& drop : drops) show(drop.get(), false);
}

void WaterSplash::onLateFrame() {
  const float dt = gm::Time::deltaTime();
  const glm::vec3 at = transform().position();
  // Only x and z count, so a straight jump or fall is not wading; a zero dt gives speed 0 instead
  // of a division by zero.
  const float moved = dt > 0.0f ? glm::length(glm::vec2(at.x - lastPosition_.x, at.z - lastPosition_.z)) / dt : 0.0f;
  lastPosition_ = at;
  const bool water = GroundProbe::waterBelow(at, kNearSurface);
  if (water != inWater_) {
    inWater_ = water;
    show(ripple.get(), water);
    // Out of water flyDrops no longer runs, so drops in flight have to be hidden here.
    if (!water) {
      for (auto& drop : drops) show(drop.get(), false);
    }
  }
  if (!inWater_) return;
  const float surface = GroundProbe::groundBelow(at).value_or(at.y);
  clock_ += dt;
  spreadRipple(surface);
  flyDrops(surface, moved > wadingSpeed);
}

void WaterSplash::show(gm::MeshRenderer* renderer, bool shown) {
  if (renderer != nullptr && renderer->enabled() != shown) renderer->setEnabled(shown);
}

// A ring that grows from the feet and fades, again and again.
void WaterSplash::spreadRipple(float surface) {
  if (!ripple) return;
  // With 0.8 seconds a ring, clock 1.0 gives 1.25 and so phase 0.25: 0.975 of the recorded width
  // and 0.85 of the recorded alpha.
  const float phase = fraction(clock_ / rippleSeconds);
  const float grow = 0.7f + 1.1f * phase;
  gm::Transform& disc = ripple->transform();
  const glm::vec3 feet = transform().position();
  disc.setPosition(glm::vec3(feet.x, surface + kRise, feet.z));
  disc.setLocalScale(glm::vec3(rippleScale_.x * grow, rippleScale_.y, rippleScale_.z * grow));
  ripple->color.a = rippleAlpha_ * (1.0f - 0.6f * phase);
}

// Drops thrown up and out round the feet in turn, each on its own arc.
void WaterSplash::flyDrops(float surface, bool wading) {
  const glm::vec3 feet = transform().position();
  for (std::size_t i = 0; i < drops.size(); ++i) {
    gm::MeshRenderer* drop = drops[i].get();
    if (drop == nullptr) continue;
    show(drop, wading);
    if (!wading) continue;
    const float offset = static_cast<float>(i) / static_cast<float>(drops.size());
    const float t = fraction(clock_ / dropSeconds + offset);
    // The floor counts this drop's flights, and each new flight turns its direction by 0.13 of a
    // circle, so it does not keep falling in one place.
    const float angle = 2.0f * std::numbers::pi_v<float> * (offset + 0.13f * std::floor(clock_ / dropSeconds + offset));
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    // A parabola: 0 at t = 0 and t = 1, and the full kDropHeight at t = 0.5.
    const float up = 4.0f * kDropHeight * t * (1.0f - t);
    drop->transform().setPosition(glm::vec3(feet.x, surface, feet.z) + out * (0.4f + kDropReach * t) +
                                  glm::vec3(0.0f, up, 0.0f));
  }
}

}  // namespace rampage
