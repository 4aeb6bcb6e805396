#include "rampage/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ReducedMotion.h"

namespace rampage {

namespace {

constexpr float kLongestSeconds = 1.0f;  // no camera shakes longer than this, however set

struct Kick {
  float strength = 0.0f;
  float startedAt = -100.0f;  // real seconds since start
};

Kick& kick() {
  static Kick current;
  return current;
}

// Left of a kick started at startedAt, on a scale of 1 at its start to 0 at its end.
float remaining(const Kick& k, float seconds, float now) {
  const float age = now - k.startedAt;
  if (age < 0.0f || age >= seconds) return 0.0f;
  return 1.0f - age / seconds;
}

}  // namespace

void CameraShake::shake(float strength) {
  if (gm::ReducedMotion::enabled()) return;
  const float now = gm::Time::realtimeSinceStartup();
  Kick& k = kick();
  const float left = k.strength * remaining(k, kLongestSeconds, now);
  if (left > strength) return;
  k.strength = std::clamp(strength, 0.0f, 1.0f);
  k.startedAt = now;
}

void CameraShake::onLateFrame() {
  const float now = gm::Time::realtimeSinceStartup();
  const Kick& k = kick();
  const float left = gm::ReducedMotion::enabled() ? 0.0f : remaining(k, std::min(seconds, kLongestSeconds), now);
  if (left <= 0.0f) {
    apply(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return;
  }
  // Three unrelated wobbles, fading as the square of what is left.
  const float age = now - k.startedAt;
  const float size = glm::radians(degrees) * k.strength * left * left;
  const glm::vec3 angles(std::sin(age * 71.0f), std::sin(age * 53.0f + 1.3f), 0.5f * std::sin(age * 61.0f + 2.1f));
  apply(glm::quat(angles * size));
}

void CameraShake::onDisable() { apply(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

void CameraShake::apply(const glm::quat& offset) {
  if (offset == applied_) return;
  const glm::quat base = transform().localRotation() * glm::inverse(applied_);
  transform().setLocalRotation(glm::normalize(base * offset));
  applied_ = offset;
}

}  // namespace rampage
