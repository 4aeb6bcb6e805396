#pragma once

namespace gm {

// The player's interface size over every canvas and the HUD of both games,
// kept in the saved data under a key of the platform (like the volume), so
// it is the same in the next run. 1 is the size the layouts were made for.
class UiScale {
 public:
  static constexpr const char* kKey = "platform.uiScale";  // float, kLeast..kMost
  static constexpr float kLeast = 0.75f;
  static constexpr float kMost = 1.5f;

  // Reads the saved value; 1 when there is none. A stored value out of range
  // is taken at the nearest end of it.
  static void load();
  // As the player chose it (the settings show and step this one).
  static float value();
  // As the interface is drawn on this screen: a smaller size stops where text
  // or a control would go under what a phone at arm's length needs (the
  // layouts at 1 are made to meet that on a phone of 844 x 390 CSS pixels
  // held sideways), so it shrinks only on screens larger than that.
  static float applied();
  // Stored at once; every screen-fit layout fits again, as after a resize.
  static void set(float scale);
  // Back to 1 without storing; for tests.
  static void reset();
};

}  // namespace gm
