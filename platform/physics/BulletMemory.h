#pragma once
#include <cstddef>

namespace gm {

// Bullet's heap: every block it asks for comes through here, from the C++
// heap (so the runtime's allocation counts see it), and small blocks it gives
// back are kept, by size, for its next request. Bullet frees and makes tree
// nodes and pair records all the time as things start and stop moving; with
// the blocks kept, a steady scene asks the heap for nothing.
// Installed before main, and before the first Bullet object, by the physics library.
class BulletMemory {
 public:
  static void install();
  // Blocks asked of the heap so far (kept blocks handed out again are not counted).
  static std::size_t heapRequests();
};

}  // namespace gm
