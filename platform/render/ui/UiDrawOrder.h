#pragma once
#include <vector>

#include "platform/core/EnabledList.h"

namespace gm {

class Canvas;
class UiGraphic;

// The visible UI elements of the enabled canvases in draw order (later on
// top): root canvases by sorting order then creation order, each walked
// depth-first in sibling order. Elements under no canvas are not drawn. The
// lists are kept between frames, so collecting allocates nothing once warm.
class UiDrawOrder {
 public:
  struct Entry {
    UiGraphic* graphic;
    int canvasOrder;
  };
  // Valid until the next collect.
  const std::vector<Entry>& collect(EnabledList<Canvas>& canvases);

 private:
  std::vector<Canvas*> roots_;
  std::vector<Entry> entries_;
};

}  // namespace gm
