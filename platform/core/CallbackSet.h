#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace gm {

// The per-frame callback lists a behaviour can sit on.
// Each list has one row in kFrameListRows (FrameLists.h), which gives its bit and callback.
enum class FrameList : std::uint8_t { Frame, PhysicsStep, LateFrame, Gui, Count };
inline constexpr std::size_t kFrameListCount = static_cast<std::size_t>(FrameList::Count);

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

// A behaviour's position on each list; -1 while it is not on that list.
using FrameListSlots = std::array<int, kFrameListCount>;
constexpr FrameListSlots unlistedSlots() {
  FrameListSlots slots{};
  slots.fill(-1);
  return slots;
}

}  // namespace gm
