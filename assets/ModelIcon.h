#pragma once
#include <memory>

#include "assets/ModelKind.h"
#include "platform/render/Sprite.h"

namespace gm {

// A small side view of a kind's model, painted from the same shape the
// model is built from: each part's primitive in its own colour, with a dark
// outline so the picture reads on a light or a dark tile. The background is
// clear. One square sprite per kind, made on first use and shared.
class ModelIcon {
 public:
  ModelIcon() = delete;

  static constexpr int kPixels = 96;

  static std::shared_ptr<Sprite> sprite(ModelKind kind);
};

}  // namespace gm
