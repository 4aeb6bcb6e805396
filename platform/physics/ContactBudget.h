#pragma once
// How much contact work the physics lists are sized for at a scene's start.
#include <cstddef>

namespace gm {

// Every moving body awake at once, each touching a couple of others (the
// ground and a neighbour, as a prop's pieces do when they land), with every
// touch at Bullet's four points. Sized so, the first burst of a run (a prop
// broken into pieces) fits in lists grown before the first frame.
struct ContactBudget {
  static constexpr std::size_t kTouchesPerBody = 2;
  static constexpr std::size_t kPointsPerTouch = 4;  // a Bullet manifold holds four points at most

  std::size_t bodies = 0;
  std::size_t touches = 0;  // Bullet manifolds, one per touching pair
  std::size_t points = 0;

  static ContactBudget forBodies(std::size_t movingBodies) {
    const std::size_t touches = movingBodies * kTouchesPerBody;
    return ContactBudget{movingBodies, touches, touches * kPointsPerTouch};
  }
};

}  // namespace gm
