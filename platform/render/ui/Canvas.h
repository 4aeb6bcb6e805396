#pragma once
#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

namespace gm {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Root of a screen-space interface drawn over every camera. Its children place
// themselves with RectTransforms in canvas units; one canvas unit is
// scaleFactor() screen pixels. Canvases draw in sorting order, then creation order,
// under the immediate-mode GUI unless overGui.
class Canvas : public Behaviour {
 public:
  void onEnable() final;  // joins the rendering system's canvases
  void onDisable() final;

  CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
  glm::vec2 referenceResolution{800.0f, 600.0f};  // pixels (scale with screen size)
  float matchWidthOrHeight = 0.0f;                // 0 follows the width, 1 the height, between blends (log scale)
  float constantScaleFactor = 1.0f;               // constant pixel size
  // Scale with screen size: a screen wider than this aspect (width / height)
  // scales as one of this aspect and the same height, so a layout that fits
  // that shape keeps its height and fits a wider phone too; 0 for no limit.
  float widestAspect = 0.0f;
  // Likewise a screen narrower than this aspect (a portrait window, say)
  // scales as one of this aspect and the same width, so such a layout keeps
  // its width and nothing is cut off at the sides; 0 for no limit.
  float narrowestAspect = 0.0f;
  // Canvas units that must stay on screen (a panel's card, say): a larger
  // interface size grows the canvas only as far as this still fits the
  // screen; 0 for none, as for a HUD held by the screen's edges.
  glm::vec2 fitSize{0.0f, 0.0f};
  // False for a canvas lined up with pictures that never grow (the rampage
  // screen-fit HUD's, say): it follows a smaller interface size only.
  bool growsWithInterfaceSize = true;
  // Scale with screen size: an upright screen scales this much more (labels
  // over a HUD that grows there by as much); 1 for none.
  float uprightGrow = 1.0f;
  int sortingOrder = 0;
  // Drawn after the immediate-mode GUI too, over every HUD layer (an
  // advert's stand-in); such canvases come after all others, whatever their order.
  bool overGui = false;

  // Screen pixels per canvas unit, for the current screen size and the
  // player's interface size (UiScale).
  float scaleFactor() const;
  // The canvas's own size in canvas units (the whole screen).
  glm::vec2 size() const;

 private:
  float layoutScale() const;                 // before the player's interface size
  float interfaceScale(float layout) const;  // the player's, as far as fitSize allows
};

}  // namespace gm
