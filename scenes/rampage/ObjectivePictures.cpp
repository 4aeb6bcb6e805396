/*
 * Matches each objective kind to a model and draws its icon, both lookups sharing one table.
 */
#include "scenes/rampage/ObjectivePictures.h"

#include "assets/ModelIcon.h"

using namespace rampage;

namespace {

// Indexed by ObjectiveKind's value, so the order must follow that enum. A missing entry still
// compiles, silently becoming the ModelKind of value zero.
constexpr std::array<gm::ModelKind, kObjectiveKindCount> kModels{
    gm::ModelKind::Zebra,    gm::ModelKind::Lion,    gm::ModelKind::Cheetah, gm::ModelKind::Panther,
    gm::ModelKind::Elephant, gm::ModelKind::Deer,    gm::ModelKind::Hippo,   gm::ModelKind::Wolf,
    gm::ModelKind::Bear,     gm::ModelKind::Gorilla, gm::ModelKind::Hunter};

}  // namespace

// Unchecked: `kind` must be below kObjectiveKindCount.
gm::ModelKind ObjectivePictures::modelOf(ObjectiveKind kind) { return kModels[static_cast<std::size_t>(kind)]; }

std::array<std::shared_ptr<gm::Sprite>, kObjectiveKindCount> ObjectivePictures::byKind() {
  std::array<std::shared_ptr<gm::Sprite>, kObjectiveKindCount> pictures;
  for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i] = gm::ModelIcon::sprite(kModels[i]);
  return pictures;
}
