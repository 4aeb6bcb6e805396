#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "rampage_levels/ObjectiveKind.h"

namespace rampage {

class Objectives;

// The career HUD's row of target chips: one per kind the level asks for, in
// the objectives' kind order, each with the kind's picture and "kills/total",
// ticked once the target is met. Shown while the level is played; free play
// has no targets and shows none. Texts change only when a count does.
class TargetChips : public gm::Behaviour {
 public:
  static constexpr int kChipCount = 8;  // the most kinds a career level asks for

  // One chip of the scene: its picture, its count text and its tick.
  struct Chip {
    gm::Ref<gm::SceneObject> root;
    gm::Ref<gm::SceneObject> picture;  // a SpriteRenderer
    gm::Ref<gm::SceneObject> count;    // a TextMesh
    gm::Ref<gm::SceneObject> tick;
    auto references() { return std::tie(root, picture, count, tick); }
  };

  gm::Ref<Objectives> objectives;
  gm::Ref<gm::SceneObject> row;  // shown while play runs
  std::array<Chip, kChipCount> chips;
  std::array<std::shared_ptr<gm::Sprite>, kObjectiveKindCount> pictures;  // by kind
  float pitch = 1.4f;                                                     // HUD units between chip centres
  float rowPitch = 0.9f;  // and between rows: more than kMostInARow kinds take two
  static constexpr int kMostInARow = 6;

  void onFrame() override;
  auto references() { return std::tie(objectives, row, chips); }

  // The kind a chip shows, or -1 for a chip left unused.
  int kindOf(int chip) const { return kinds_[static_cast<std::size_t>(chip)]; }

 private:
  void layOut();
  void refresh(int chip);

  bool laidOut_ = false;
  int used_ = 0;
  std::array<int, kChipCount> kinds_{};
  std::array<std::int32_t, kChipCount> shownKills_{};
};

}  // namespace rampage
