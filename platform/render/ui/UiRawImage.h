#pragma once
#include <memory>

#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/ui/UiGraphic.h"

namespace gm {

// A whole texture (or the uvRect part of it) stretched over its rectangle.
class UiRawImage : public UiGraphic {
 public:
  std::shared_ptr<Texture> texture;  // none draws the colour alone
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace gm
