/*
 * Raises dust from the model's own movement: each late frame ages the live puffs, compares the
 * position with the last one, probes for ground and water, and emits puffs for a landing or a
 * running step. Slot i of state_ drives renderer i of puffs, and emit takes the slots in turn,
 * overwriting the oldest when all are in use.
 */
#include "rampage/DustPuffs.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "rampage/GroundProbe.h"

namespace rampage {

namespace {

constexpr float kAirborne = 0.3f;  // the feet this far above the ground are in the air
constexpr float kInWater = 0.6f;   // wading splashes instead
constexpr int kLandingPuffs = 6;

}  // namespace

void DustPuffs::onFirstFrame() {
  lastPosition_ = transform().position();
  for (const auto& puff : puffs) {
    // All puffs share one alpha_ and scale_; if the balls differ, the last one set decides.
    if (!puff) continue;
    alpha_ = puff->color.a;
    scale_ = puff->transform().localScale().x;
    puff->setEnabled(false);
  }
}

int DustPuffs::shown() const {
  return static_cast<int>(std::count_if(state_.begin(), state_.end(), [](const Puff& p) { return p.live; }));
}

void DustPuffs::onLateFrame() {
  const float dt = gm::Time::deltaTime();
  const glm::vec3 at = transform().position();
  const glm::vec3 moved = dt > 0.0f ? (at - lastPosition_) / dt : glm::vec3(0.0f);
  lastPosition_ = at;
  age(dt);
  const auto ground = GroundProbe::groundBelow(at + glm::vec3(0.0f, 0.5f, 0.0f));
  // No ground found gives height 0, which counts as standing.
  const float height = ground ? at.y - *ground : 0.0f;
  const bool airborne = height > kAirborne;
  const bool dry = !GroundProbe::waterBelow(at, kInWater);
  const glm::vec3 feet(at.x, ground.value_or(at.y) + 0.15f, at.z);
  // airborne_ still holds the previous frame's answer here, so it may be updated only after this
  // test.
  if (airborne_ && !airborne && dry) {  // landed: a ring thrown out round the feet
    for (int i = 0; i < kLandingPuffs; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / kLandingPuffs + 0.4f;
      const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
      emit(feet + out * 0.5f, out * 1.8f + glm::vec3(0.0f, 0.3f, 0.0f), 1.3f);
    }
  }
  airborne_ = airborne;
  const float speed = glm::length(glm::vec2(moved.x, moved.z));
  sinceStep_ += dt;
  // The speed test also keeps normalize below from a zero vector, as long as runningSpeed is not
  // negative.
  if (!airborne && dry && speed > runningSpeed && sinceStep_ >= stepSeconds) {
    sinceStep_ = 0.0f;
    const glm::vec3 ahead = glm::normalize(glm::vec3(moved.x, 0.0f, moved.z));
    const glm::vec3 side(ahead.z, 0.0f, -ahead.x);
    const float foot = (step_++ % 2 == 0) ? 0.35f : -0.35f;
    emit(feet - ahead * 0.5f + side * foot, -ahead * 0.6f + glm::vec3(0.0f, 0.4f, 0.0f), 1.0f);
  }
}

void DustPuffs::emit(glm::vec3 at, glm::vec3 drift, float size) {
  Puff& p = state_[next_];
  gm::MeshRenderer* renderer = puffs[next_].get();
  next_ = (next_ + 1) % kPuffs;
  p = Puff{at, drift, 0.0f, size, renderer != nullptr};
  if (renderer != nullptr && !renderer->enabled()) renderer->setEnabled(true);
}

// Each live puff drifts and slows, swells and fades; a spent one stops drawing.
void DustPuffs::age(float dt) {
  for (std::size_t i = 0; i < kPuffs; ++i) {
    Puff& p = state_[i];
    gm::MeshRenderer* renderer = puffs[i].get();
    if (!p.live || renderer == nullptr) continue;
    p.age += dt;
    const float t = p.age / puffSeconds;
    if (t >= 1.0f) {
      p.live = false;
      renderer->setEnabled(false);
      continue;
    }
    p.at += p.drift * dt;
    // The clamp matters for frames over a third of a second, where the factor would turn negative
    // and reverse the drift.
    p.drift *= std::max(0.0f, 1.0f - 3.0f * dt);
    renderer->transform().setPosition(p.at);
    renderer->transform().setLocalScale(glm::vec3(scale_ * p.size * (0.5f + 0.9f * t)));
    // Fades in over the first sixth of the life, then out: t = 0.1 gives 0.9 * 0.6 = 0.54 of
    // alpha_.
    renderer->color.a = alpha_ * (1.0f - t) * std::min(1.0f, t * 6.0f);
  }
}

}  // namespace rampage
