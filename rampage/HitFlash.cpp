/*
 * Lights the meshes of a struck object by multiplying their colours, then eases them back each
 * late frame. The static entry reaches the enabled instance through one shared pointer, and a walk
 * down the transform tree gives each mesh a slot holding its own colour. Expiry, reuse of a slot
 * and disabling all write that colour back.
 */
#include "rampage/HitFlash.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ReducedMotion.h"

namespace rampage {

namespace {

HitFlash*& live() {
  static HitFlash* current = nullptr;
  return current;
}

gm::Color brightened(const gm::Color& own, float by) { return gm::Color(own.r * by, own.g * by, own.b * by, own.a); }

}  // namespace

void HitFlash::flash(gm::SceneObject& object) {
  if (HitFlash* flash = live()) flash->light(object);
}

void HitFlash::onEnable() { live() = this; }

void HitFlash::onDisable() {
  endAll();
  // Cleared only if still ours: another instance enabled later keeps its registration.
  if (live() == this) live() = nullptr;
}

void HitFlash::light(gm::SceneObject& object) {
  if (gm::ReducedMotion::enabled()) return;
  lightTree(object.transform());
}

int HitFlash::lit() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.live; }));
}

void HitFlash::onLateFrame() {
  if (gm::ReducedMotion::enabled()) {
    endAll();
    return;
  }
  const float dt = gm::Time::unscaledDeltaTime();
  for (Slot& slot : slots_) {
    if (!slot.live) continue;
    gm::MeshRenderer* renderer = slot.renderer.get();
    slot.age += dt;
    // A renderer that no longer resolves frees its slot without a colour write.
    if (renderer == nullptr || slot.age >= seconds) {
      if (renderer != nullptr) renderer->color = slot.own;
      slot = Slot{};
      continue;
    }
    // Squared, so the glow drops fast and then tails off: with gain 4, half way through left is
    // 0.5 and the factor 1 + 3 * 0.25 = 1.75.
    const float left = 1.0f - slot.age / seconds;
    renderer->color = brightened(slot.own, 1.0f + (gain - 1.0f) * left * left);
  }
}

void HitFlash::lightTree(gm::Transform& transform) {
  if (auto* renderer = transform.sceneObject().getComponent<gm::MeshRenderer>()) lightOne(*renderer);
  for (gm::Transform* child : transform.children()) lightTree(*child);
}

void HitFlash::lightOne(gm::MeshRenderer& renderer) {
  // A mesh still flashing starts again from its own colour, not from the lit one.
  for (Slot& slot : slots_) {
    if (slot.live && slot.renderer.get() == &renderer) {
      slot.age = 0.0f;
      renderer.color = brightened(slot.own, gain);
      return;
    }
  }
  Slot& slot = slots_[next_];
  next_ = (next_ + 1) % kSlots;
  // The ring has come round to a slot in use, so its mesh gets its colour back before the slot
  // forgets it.
  if (slot.live) {
    if (gm::MeshRenderer* old = slot.renderer.get()) old->color = slot.own;
  }
  slot = Slot{gm::Ref<gm::MeshRenderer>(renderer), renderer.color, 0.0f, true};
  renderer.color = brightened(renderer.color, gain);
}

void HitFlash::endAll() {
  for (Slot& slot : slots_) {
    if (!slot.live) continue;
    if (gm::MeshRenderer* renderer = slot.renderer.get()) renderer->color = slot.own;
    slot = Slot{};
  }
}

}  // namespace rampage
