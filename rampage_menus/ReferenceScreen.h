#pragma once

namespace rampage {

// Positions on the 960 x 640 reference screen, scaled to the real screen.
class ReferenceScreen {
 public:
  ReferenceScreen() = delete;

  static float getX(float v);  // pixels across
  static float getY(float v);  // pixels down
};

}  // namespace rampage
