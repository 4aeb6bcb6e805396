#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/input_state/Touch.h"

namespace gm {

// A phone's way to mark a moment in a session's recording, as F4 does on a
// desktop: three fingers held still for a second. Play never holds three
// fingers still (the stick's finger moves, and no screen has three buttons a
// player keeps down together), so the gesture cannot be made by accident.
class MarkerGesture {
 public:
  static constexpr int kFingers = 3;
  static constexpr float kHoldSeconds = 1.0f;

  MarkerGesture();
  // One frame: the fingers on the screen, the frame's real seconds and how
  // far a finger may wander and still count as held (pixels). True on the
  // frame the gesture completes; once a gesture, until fewer fingers are down.
  bool update(const std::vector<Touch>& touches, float realSeconds, float slopPixels);

 private:
  struct Start {
    int fingerId;
    glm::vec2 position;
  };
  void reset();

  std::vector<Start> starts_;  // where each finger of the gesture went down
  float held_ = 0.0f;
  bool done_ = false;  // fired, or spoiled by a finger that moved
};

}  // namespace gm
