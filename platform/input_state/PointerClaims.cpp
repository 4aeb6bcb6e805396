#include "platform/input_state/PointerClaims.h"

#include <algorithm>

namespace gm {
namespace {
bool hasFinger(const std::vector<Touch>& touches, int fingerId) {
  return std::any_of(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
}
}  // namespace

void PointerClaims::dropEnded(const std::vector<Touch>& touches, bool mouseHeld) {
  // A finger that lifted last frame is gone now; the next press of its id is a new one.
  std::erase_if(fingers_, [&touches](int id) { return !hasFinger(touches, id); });
  if (!mouseHeld) mouse_ = false;
}

void PointerClaims::refresh(const std::vector<Touch>& touches) {
  gameTouches_.clear();
  for (const Touch& t : touches) {
    if (!claimed(t.fingerId)) gameTouches_.push_back(t);
  }
}

void PointerClaims::claimTouch(int fingerId, const std::vector<Touch>& touches) {
  if (!claimed(fingerId)) fingers_.push_back(fingerId);
  refresh(touches);
}

bool PointerClaims::claimed(int fingerId) const {
  return std::find(fingers_.begin(), fingers_.end(), fingerId) != fingers_.end();
}

}  // namespace gm
