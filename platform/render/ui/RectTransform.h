#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Rect.h"

namespace gm {

class Canvas;

// Places a UI element inside its parent's rectangle (or the canvas's, for a
// direct child of a canvas). Anchors are fractions of the parent rectangle;
// the element's pivot sits at the anchor point plus anchoredPosition, and its
// size is the anchors' span plus sizeDelta. Units are canvas units; y is up.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // One anchor point (fraction of the parent), a position from it and a size.
  void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // Stretch over the whole parent rectangle.
  void fill();

  // This element's rectangle in canvas units, relative to its canvas's lower-left corner.
  Rect canvasRect() const;
  // The same in screen pixels, y up from the bottom edge.
  Rect screenRect() const;
  // The canvas this element draws on, or null when it sits under none.
  Canvas* canvas() const;
};

}  // namespace gm
