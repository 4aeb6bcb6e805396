#pragma once
#include <cstdint>

namespace gm {

// The per-frame callback lists a behaviour can sit on.
enum class FrameList : std::uint8_t { Frame, PhysicsStep, LateFrame, Gui, Count };

// Bits for the callbacks a behaviour class overrides, known when it is added.
enum CallbackBit : std::uint32_t {
  kOnFrame = 1u << 0,
  kOnPhysicsStep = 1u << 1,
  kOnLateFrame = 1u << 2,
  kOnGui = 1u << 3,
  kOnFirstFrame = 1u << 4,
  kOnContact = 1u << 5,
  kOnTrigger = 1u << 6,
  kOnFocusChanged = 1u << 7,
  kOnPauseChanged = 1u << 8,
  kOnQuit = 1u << 9,
};

}  // namespace gm
