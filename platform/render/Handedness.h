#pragma once

namespace gm {

// Which hand the player steers with: a left-handed player has the stick on the
// right and the action buttons on the left, in both games' HUDs. Kept under a
// key of the platform, beside the volume and the interface size.
class Handedness {
 public:
  static constexpr const char* kKey = "platform.leftHanded";  // int, 1 = left-handed

  // Right-handed when nothing is stored or no store is open.
  static bool leftHanded();
  // Stored at once; every screen-fit layout fits again, so the HUD swaps sides now.
  static void setLeftHanded(bool left);
};

}  // namespace gm
