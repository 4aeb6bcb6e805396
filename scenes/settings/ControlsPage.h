#pragma once
#include "scenes/settings/SettingsPanel.h"

namespace gm {
class SceneObject;
class Transform;
}  // namespace gm

// The settings panel's second page: each game's controls by touch, keyboard and gamepad.
class ControlsPage {
 public:
  ControlsPage() = delete;

  static gm::SceneObject& build(gm::Transform& panel, SettingsPanel::Game game);
};
