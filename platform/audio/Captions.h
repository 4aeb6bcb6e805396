#pragma once
#include <string>
#include <string_view>

namespace gm {

// Words for the sounds that carry meaning (an enemy's alert or aim, the clock's
// last seconds, a kill), for players who cannot hear them. The games say a
// caption where they play such a sound; a scene's caption line shows the
// latest one for a few seconds while the player has captions switched on.
class Captions {
 public:
  static constexpr const char* kKey = "platform.captions";  // int, 1 = shown; off when absent
  static constexpr float kShownSeconds = 3.0f;              // real seconds a caption stays

  static bool enabled();
  static void setEnabled(bool shown);
  // Kept whether or not captions are shown, so switching them on shows what was just said.
  static void say(std::string_view text);
  // The caption to show now: the latest said within kShownSeconds, else empty.
  static std::string_view current();
  // Counts the captions said, for consumers that look on their own frame.
  static unsigned said();
  // Nothing said; for tests and a new scene.
  static void clear();
};

}  // namespace gm
