#pragma once
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

// The objective rows' icons, one per hunt animal kind in kind order: a light
// disc rimmed in the kind's body colour with the picture drawn from the
// kind's model, painted in code and shared between runs of the scene.
class HuntIcons {
 public:
  HuntIcons() = delete;

  static const std::vector<std::shared_ptr<gm::Sprite>>& byKind();
};
