#pragma once
#include <vector>

#include "platform/core/EnabledList.h"

namespace gm {

class Canvas;
class UiGraphic;

// The visible UI elements of the enabled canvases in draw order (later on
// top): root canvases by sorting order then creation order, those drawn over
// the immediate-mode GUI last, each walked depth-first in sibling order.
// Elements under no canvas are not drawn. The lists are kept between frames,
// so collecting allocates nothing once warm.
class UiDrawOrder {
 public:
  struct Entry {
    UiGraphic* graphic;
    int canvasOrder;
  };
  // Valid until the next collect.
  const std::vector<Entry>& collect(EnabledList<Canvas>& canvases);
  // Of the last collect: where the elements of the canvases drawn over the
  // immediate-mode GUI begin (the size when there are none).
  std::size_t firstOverGui() const { return firstOverGui_; }

 private:
  std::vector<Canvas*> roots_;
  std::vector<Entry> entries_;
  std::size_t firstOverGui_ = 0;
};

}  // namespace gm
