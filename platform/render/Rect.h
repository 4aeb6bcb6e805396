#pragma once
#include <glm/glm.hpp>

namespace gm {

// An axis-aligned rectangle: corner (x, y) and size. Which way y grows depends on
// the user: screen rects of cameras and UI have y up from the bottom edge, GUI
// rects have y down from the top edge.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  glm::vec2 size() const { return {width, height}; }
  // Edges included on the low side, excluded on the high side.
  bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gm
