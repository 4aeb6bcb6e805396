/*
 * Keeps enabled canvases listed with the rendering system and works out how many screen pixels a
 * canvas unit covers. The layout's own scale comes first, then the player's interface size limited
 * by what fits; size() divides the screen by their product. Results are computed anew on each
 * call, so a resized screen or changed field counts at once.
 */
#include "platform/render/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiScale.h"
#include "platform/services/Screen.h"

namespace gm {

void Canvas::onEnable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->canvases().add(*this);
}

void Canvas::onDisable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->canvases().remove(*this);
}

float Canvas::scaleFactor() const {
  const float layout = layoutScale();
  return layout * interfaceScale(layout);
}

float Canvas::interfaceScale(float layout) const {
  const float wanted = UiScale::applied();
  // A size of 1 or less is taken as it is, before growsWithInterfaceSize and fitSize are looked
  // at.
  if (wanted <= 1.0f) return wanted;
  if (!growsWithInterfaceSize) return 1.0f;
  if (fitSize.x <= 0.0f || fitSize.y <= 0.0f) return wanted;
  // With layout 1, a 1200 x 800 screen and a fitSize of 1000 x 500, this is min(1.2, 1.6) = 1.2,
  // so a wanted 1.5 becomes 1.2.
  const float fits = std::min(static_cast<float>(Screen::width()) / (layout * fitSize.x),
                              static_cast<float>(Screen::height()) / (layout * fitSize.y));
  // Never below the size the layout was made for: that one fits by design.
  return std::clamp(fits, 1.0f, wanted);
}

float Canvas::layoutScale() const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
  const float refW = std::max(referenceResolution.x, 1.0f), refH = std::max(referenceResolution.y, 1.0f);
  // Blending in log space keeps a screen twice as wide and half as high neutral at 0.5.
  float height = static_cast<float>(Screen::height());
  float width = static_cast<float>(Screen::width());
  if (widestAspect > 0.0f) width = std::min(width, height * widestAspect);
  if (narrowestAspect > 0.0f) height = std::min(height, width / narrowestAspect);
  const float logW = std::log2(width / refW);
  const float logH = std::log2(height / refH);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float upright = Screen::height() > Screen::width() ? uprightGrow : 1.0f;
  // For an 800 x 600 reference at match 0.5, a 1600 x 300 screen gives logs 1 and -1, which blend
  // to 0: scale 1.
  return std::exp2(logW + (logH - logW) * match) * upright;
}

glm::vec2 Canvas::size() const {
  return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

}  // namespace gm
