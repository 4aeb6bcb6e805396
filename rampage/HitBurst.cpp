/*
 * Throws splinters and dust from a hit, using meshes it already holds. The static burst() reaches
 * the enabled instance through live(), throwOut() claims the next slots of two rings and fills in
 * their motion, and onLateFrame() moves each live slot until its time is up and its renderer goes
 * off. Slot i of the motion arrays belongs to mesh i, and when bursts come faster than slots run
 * out, the oldest slots are taken over.
 */
#include "rampage/HitBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace rampage {

namespace {

constexpr int kSplintersPerBurst = 8;
constexpr int kDustPerBurst = 6;
constexpr float kGravity = 9.8f;

HitBurst*& live() {
  static HitBurst* current = nullptr;
  return current;
}

}  // namespace

void HitBurst::burst(const glm::vec3& centre, const gm::Color& color, float size) {
  if (HitBurst* burst = live()) burst->throwOut(centre, color, size);
}

void HitBurst::onFirstFrame() {
  // Each waiting mesh is switched on and off again within this frame, so the
  // renderers' list grows its room for it now, not in the frame of the first hit.
  for (std::size_t i = 0; i < kSplinters; ++i) {
    if (gm::MeshRenderer* r = splinters[i].get()) {
      // Read before moveSplinter writes any scale, because it needs the untouched one as its base.
      splinterScale_[i] = r->transform().localScale();
      r->setEnabled(true);
      r->setEnabled(false);
    }
  }
  for (const auto& puff : dust) {
    if (gm::MeshRenderer* r = puff.get()) {
      dustScale_ = r->transform().localScale().x;
      dustAlpha_ = r->color.a;
      r->setEnabled(true);
      r->setEnabled(false);
    }
  }
}

void HitBurst::onEnable() { live() = this; }

void HitBurst::onDisable() {
  // If a second instance was enabled after this one, that one is now current and must stay so.
  if (live() == this) live() = nullptr;
}

float HitBurst::next(float lowest, float highest) {
  return std::uniform_real_distribution<float>(lowest, highest)(random_);
}

void HitBurst::throwOut(const glm::vec3& centre, const gm::Color& color, float size) {
  const float floor = centre.y - size * 0.5f;
  for (int i = 0; i < kSplintersPerBurst; ++i) {
    const std::size_t slot = nextSplinter_;
    // Advances even when the mesh is missing, so an empty slot costs one splinter and does not
    // block the ring.
    nextSplinter_ = (nextSplinter_ + 1) % kSplinters;
    gm::MeshRenderer* renderer = splinters[slot].get();
    if (renderer == nullptr) continue;
    // Each splinter gets its own 45 degree sector and starts within the first 36: i = 2 with a
    // random 0.4 gives a full turn * 2.4 / 8, or 108 degrees.
    const float angle = 6.2831853f * (static_cast<float>(i) + next(0.0f, 0.8f)) / kSplintersPerBurst;
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    const glm::vec3 from = centre + out * (size * 0.3f) + glm::vec3(0.0f, next(-0.3f, 0.3f) * size, 0.0f);
    splinterBits_[slot] = Bit{from,
                              out * next(2.0f, 5.0f) + glm::vec3(0.0f, next(2.5f, 5.5f), 0.0f),
                              glm::vec3(next(-720.0f, 720.0f), next(-720.0f, 720.0f), next(-360.0f, 360.0f)),
                              0.0f,
                              floor,
                              next(0.7f, 1.3f),
                              true};
    renderer->color =
        gm::Color(color.r * next(0.8f, 1.1f), color.g * next(0.8f, 1.1f), color.b * next(0.8f, 1.1f), 1.0f);
    renderer->transform().setPosition(from);
    renderer->transform().setRotation(glm::quat(glm::radians(glm::vec3(next(0.0f, 360.0f), next(0.0f, 360.0f), 0.0f))));
    // A slot taken over in flight is still switched on.
    if (!renderer->enabled()) renderer->setEnabled(true);
  }
  for (int i = 0; i < kDustPerBurst; ++i) {
    const std::size_t slot = nextDust_;
    nextDust_ = (nextDust_ + 1) % kDust;
    gm::MeshRenderer* renderer = dust[slot].get();
    if (renderer == nullptr) continue;
    const float angle = 6.2831853f * static_cast<float>(i) / kDustPerBurst + next(0.0f, 0.5f);
    const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
    dustBits_[slot] = Bit{glm::vec3(centre.x, floor + 0.3f, centre.z) + out * (size * 0.4f),
                          out * next(1.0f, 2.2f) + glm::vec3(0.0f, next(0.3f, 0.9f), 0.0f),
                          glm::vec3(0.0f),
                          0.0f,
                          floor,
                          (0.5f + 0.3f * size) * next(0.8f, 1.2f),
                          true};
    if (!renderer->enabled()) renderer->setEnabled(true);
  }
}

int HitBurst::flying() const {
  // Hides the function live() inside this method. Landed splinters still count until their time is
  // up.
  const auto live = [](const Bit& b) { return b.live; };
  return static_cast<int>(std::count_if(splinterBits_.begin(), splinterBits_.end(), live) +
                          std::count_if(dustBits_.begin(), dustBits_.end(), live));
}

void HitBurst::onLateFrame() {
  const float dt = gm::Time::deltaTime();
  for (std::size_t i = 0; i < kSplinters; ++i) {
    gm::MeshRenderer* renderer = splinters[i].get();
    if (splinterBits_[i].live && renderer != nullptr) moveSplinter(splinterBits_[i], *renderer, dt);
  }
  for (std::size_t i = 0; i < kDust; ++i) {
    gm::MeshRenderer* renderer = dust[i].get();
    if (dustBits_[i].live && renderer != nullptr) moveDust(dustBits_[i], *renderer, dt);
  }
}

// Flies and spins until it lands, lies there, and shrinks away at the end of its life.
void HitBurst::moveSplinter(Bit& bit, gm::MeshRenderer& renderer, float dt) {
  bit.age += dt;
  const float t = bit.age / splinterSeconds;
  if (t >= 1.0f) {
    bit.live = false;
    renderer.setEnabled(false);
    return;
  }
  gm::Transform& transform = renderer.transform();
  // The speed test lets a splinter that starts close to the floor fly up first. Once landed, its
  // zero speed keeps this true.
  const bool landed = bit.at.y <= bit.floor + 0.03f && bit.velocity.y <= 0.0f;
  if (landed) {
    bit.velocity = glm::vec3(0.0f);
  } else {
    bit.velocity.y -= kGravity * dt;
    bit.at += bit.velocity * dt;
    bit.at.y = std::max(bit.at.y, bit.floor + 0.03f);
    transform.setLocalRotation(transform.localRotation() * glm::quat(glm::radians(bit.spin * dt)));
  }
  transform.setPosition(bit.at);
  // Finds the slot from the address, so bit must be the element of splinterBits_ itself, not a
  // copy.
  const std::size_t index = static_cast<std::size_t>(&bit - splinterBits_.data());
  // Full size for three quarters of its life, then straight down: at t = 0.9 it is 0.1 / 0.25 =
  // 0.4.
  const float shrink = t > 0.75f ? (1.0f - t) / 0.25f : 1.0f;
  transform.setLocalScale(splinterScale_[index] * (bit.size * shrink));
}

// Drifts and slows, swells and fades.
void HitBurst::moveDust(Bit& bit, gm::MeshRenderer& renderer, float dt) {
  bit.age += dt;
  const float t = bit.age / dustSeconds;
  if (t >= 1.0f) {
    bit.live = false;
    renderer.setEnabled(false);
    return;
  }
  bit.at += bit.velocity * dt;
  // At dt = 0.02 this keeps 0.95 of the speed; max stops a frame longer than 0.4 seconds from
  // reversing it.
  bit.velocity *= std::max(0.0f, 1.0f - 2.5f * dt);
  renderer.transform().setPosition(bit.at);
  renderer.transform().setLocalScale(glm::vec3(dustScale_ * bit.size * (0.5f + 1.1f * t)));
  // The last factor fades the puff in over the first eighth of its life, so it does not pop up at
  // full strength: t = 0.0625 gives 0.9375 * 0.5, about 0.47 of dustAlpha_, and t = 0.5 gives 0.5.
  renderer.color.a = dustAlpha_ * (1.0f - t) * std::min(1.0f, t * 8.0f);
}

}  // namespace rampage
