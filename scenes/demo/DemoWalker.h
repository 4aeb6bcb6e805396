#pragma once
#include "platform/core/Behaviour.h"

// Walks its object with the "Horizontal" / "Vertical" axes (turning and moving
// along its facing) and logs where it is once a second, so a windowed and a
// headless run of one script can be compared line by line. The back key quits.
class DemoWalker : public gm::Behaviour {
 public:
  float speed = 4.0f;       // units per second
  float turnSpeed = 90.0f;  // degrees per second
  int logEveryFrames = 60;

  void onFrame() override;

 private:
  void logPosition() const;
  int frames_ = 0;
};
