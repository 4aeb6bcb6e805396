#include "platform/input/MarkerGesture.h"

#include <algorithm>

namespace gm {
namespace {

bool onScreen(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

}  // namespace

MarkerGesture::MarkerGesture() { starts_.reserve(16); }  // no frame allocates

void MarkerGesture::reset() {
  starts_.clear();
  held_ = 0.0f;
  done_ = false;
}

bool MarkerGesture::update(const std::vector<Touch>& touches, float realSeconds, float slopPixels) {
  const auto down = std::count_if(touches.begin(), touches.end(), onScreen);
  if (down < kFingers) {
    reset();
    return false;
  }
  for (const Touch& touch : touches) {
    if (!onScreen(touch)) continue;
    const auto start =
        std::find_if(starts_.begin(), starts_.end(), [&touch](const Start& s) { return s.fingerId == touch.fingerId; });
    if (start == starts_.end()) {
      // A finger joined: the second is counted from the last one down.
      if (starts_.size() < starts_.capacity()) starts_.push_back(Start{touch.fingerId, touch.position});
      held_ = 0.0f;
    } else if (glm::length(touch.position - start->position) > slopPixels) {
      done_ = true;  // a moving finger is play, not a mark
    }
  }
  if (done_) return false;
  held_ += realSeconds;
  if (held_ < kHoldSeconds) return false;
  done_ = true;
  return true;
}

}  // namespace gm
