#pragma once
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a child of a panel: shows an object elsewhere (on another canvas) while
// the panel shows, and hides it with the panel; or, the other way round,
// hides it while the panel shows.
class ShownWithPanel : public gm::Behaviour {
 public:
  gm::Ref<gm::SceneObject> shown;
  bool hiddenInstead = false;

  void onEnable() override;
  void onDisable() override;
  auto references() { return std::tie(shown); }
};
