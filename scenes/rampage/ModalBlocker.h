#pragma once

namespace gm {
class SceneObject;
}

// Makes a HUD dialog modal: it comes nearer the HUD camera than the HUD, and
// an unseen collider over the whole screen, just behind the dialog's own
// buttons, takes every ray that misses them. So while the dialog shows, no
// HUD button, shortcut or the joystick beneath it answers.
class ModalBlocker {
 public:
  ModalBlocker() = delete;

  static void add(gm::SceneObject& dialog);
};
