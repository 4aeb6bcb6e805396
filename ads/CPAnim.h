#pragma once
#include "platform/core/Behaviour.h"

// Rocks its object gently back and forth for ever, in real time.
class CPAnim : public gm::Behaviour {
 public:
  static constexpr float kAngle = -5.0f;  // degrees about z
  static constexpr float kSeconds = 1.0f;

  void onEnable() override { rock(); }
  void onFirstFrame() override { rock(); }

 private:
  void rock();
};
