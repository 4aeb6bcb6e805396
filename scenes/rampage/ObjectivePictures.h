#pragma once
#include <array>
#include <memory>

#include "assets/ModelKind.h"
#include "platform/render/Sprite.h"
#include "rampage_levels/ObjectiveKind.h"

// The picture of each kind a career level can ask for, in the objectives'
// kind order: the icon drawn from the kind's model.
class ObjectivePictures {
 public:
  ObjectivePictures() = delete;

  static gm::ModelKind modelOf(rampage::ObjectiveKind kind);
  static std::array<std::shared_ptr<gm::Sprite>, rampage::kObjectiveKindCount> byKind();
};
