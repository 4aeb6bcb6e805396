#pragma once
#include <vector>

#include "platform/input_state/Touch.h"

namespace gm {

// Presses the interface took: a finger, or the mouse's left button, that went
// down on a UI element. Game code reading the input does not see such a press
// from its start to its release, so a tap on a panel drawn over the game (an
// advert's, a dialog's) presses nothing of the game under it.
class PointerClaims {
 public:
  // Start of a frame, the ended touches gone, before the frame's events.
  void dropEnded(const std::vector<Touch>& touches, bool mouseHeld);
  // After the frame's events: the touches game code sees.
  void refresh(const std::vector<Touch>& touches);
  void claimTouch(int fingerId, const std::vector<Touch>& touches);
  void claimMouse() { mouse_ = true; }

  const std::vector<Touch>& gameTouches() const { return gameTouches_; }
  bool mouseClaimed() const { return mouse_; }

 private:
  bool claimed(int fingerId) const;

  std::vector<int> fingers_;
  std::vector<Touch> gameTouches_;  // kept, so a steady frame allocates nothing
  bool mouse_ = false;
};

}  // namespace gm
