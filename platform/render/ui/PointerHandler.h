#pragma once
#include "platform/render/ui/PointerEvent.h"

namespace gm {

// Mixed into a behaviour on a UI object to hear pointers. A press goes to the
// nearest handler at or above the topmost UI element under the pointer; the
// release goes to the same handler, wherever the pointer is then. Only enabled
// behaviours of active objects hear anything.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEvent& event) { (void)event; }
  virtual void onPointerUp(const PointerEvent& event) { (void)event; }
  // Released over the same object the press began on.
  virtual void onPointerClick(const PointerEvent& event) { (void)event; }
  // Each frame a pressed pointer moves.
  virtual void onDrag(const PointerEvent& event) { (void)event; }
};

}  // namespace gm
