#pragma once
#include <array>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackSet.h"

namespace gm {

// The one description of the per-frame callback lists: which bit puts a
// behaviour on a list and which callback the list's walk makes.
struct FrameListRow {
  FrameList list;
  std::uint32_t bit;
  void (Behaviour::*callback)();  // null for the GUI list, walked with its Gui by the renderer
};

inline constexpr std::array<FrameListRow, kFrameListCount> kFrameListRows{{
    {FrameList::Frame, kOnFrame, &Behaviour::onFrame},
    {FrameList::PhysicsStep, kOnPhysicsStep, &Behaviour::onPhysicsStep},
    {FrameList::LateFrame, kOnLateFrame, &Behaviour::onLateFrame},
    {FrameList::Gui, kOnGui, nullptr},
}};

constexpr const FrameListRow& frameListRow(FrameList list) { return kFrameListRows[static_cast<std::size_t>(list)]; }

// A list added to FrameList without its row would get no bit: refuse to build.
constexpr bool everyListHasItsOwnRow() {
  std::uint32_t seen = 0;
  for (std::size_t k = 0; k < kFrameListRows.size(); ++k) {
    const FrameListRow& row = kFrameListRows[k];
    if (static_cast<std::size_t>(row.list) != k || row.bit == 0 || (seen & row.bit) != 0) return false;
    seen |= row.bit;
  }
  return true;
}
static_assert(everyListHasItsOwnRow(), "kFrameListRows needs one row per FrameList, in order, each with its own bit");

}  // namespace gm
