#pragma once

namespace gm {

// The player's wish for a still picture: with it on, hits shake no camera and
// flash nothing. Kept in the saved data under a key of the platform (like the
// interface size), read at start and honoured from the next frame when set.
class ReducedMotion {
 public:
  static constexpr const char* kKey = "platform.reducedMotion";  // int, 0 off (the default) or 1 on

  // Reads the saved value; off when there is none.
  static void load();
  static bool enabled();
  // Stored at once; a shake or flash under way stops on the next frame.
  static void set(bool on);
  // Back to off without storing; for tests.
  static void reset();
};

}  // namespace gm
