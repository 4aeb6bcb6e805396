#pragma once
#include <vector>

namespace gm {

class Engine;
class UiGraphic;

// The visible UI elements of the engine's scene in draw order (later on top):
// canvases by sorting order then creation order, each walked depth-first in
// sibling order. Elements under no canvas are not drawn.
class UiDrawOrder {
 public:
  struct Entry {
    UiGraphic* graphic;
    int canvasOrder;
  };
  static std::vector<Entry> collect(Engine& engine);
};

}  // namespace gm
