#pragma once
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/render/ui/UiGraphic.h"

namespace gm {

enum class ImageType { Simple, Filled };
// Horizontal and Vertical reveal from the origin edge (0 left / bottom, 1 right / top);
// Radial360 sweeps around the centre from the origin (0 bottom, 1 right, 2 top, 3 left).
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour without one) stretched over its rectangle; a
// filled image shows fillAmount of it.
class UiImage : public UiGraphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // 0..1, only for filled images

  // Clamps to 0..1, as the drawing does.
  void setFillAmount(float amount);
  // What the drawing shows: fillAmount for a filled image, 1 for a simple one.
  float visibleFraction() const;
};

}  // namespace gm
