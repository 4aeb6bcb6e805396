#pragma once
#include <array>
#include <cstddef>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"

namespace rampage {

// The one way a hit flashes what it struck. HitFlash::flash brightens every
// mesh of the struck object and its children for a moment, then fades them
// back to their own colours. The scene holds one of these; its slots are
// fixed, so a flash allocates nothing. Real time paces it; under reduced
// motion nothing flashes, and a flash under way ends at once.
class HitFlash : public gm::Behaviour {
 public:
  static constexpr std::size_t kSlots = 64;  // meshes lit at once; the oldest give way

  // Flashes object and its children in the scene's HitFlash; nothing when the scene has none.
  static void flash(gm::SceneObject& object);

  float seconds = 0.18f;  // real time a flash takes to fade
  float gain = 4.0f;      // how much brighter a mesh starts: most colours light up to white

  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

  void light(gm::SceneObject& object);
  int lit() const;  // meshes flashing now
  auto references() { return std::tie(slots_); }

 private:
  struct Slot {
    gm::Ref<gm::MeshRenderer> renderer;
    gm::Color own;  // its colour before the flash
    float age = 0.0f;
    bool live = false;
    auto references() { return std::tie(renderer); }
  };
  void lightTree(gm::Transform& transform);
  void lightOne(gm::MeshRenderer& renderer);
  void endAll();

  std::array<Slot, kSlots> slots_;
  std::size_t next_ = 0;
};

}  // namespace rampage
