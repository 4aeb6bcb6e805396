#pragma once
#include <glm/glm.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/Rect.h"
#include "platform/render/gl/GlQuadBatch.h"
#include "platform/render/ui/UiImage.h"

namespace gm {

// The part of an image's rectangle a fill shows, in screen pixels with the
// matching texture coordinates. uvTopLeft / uvBottomRight span the whole rect.
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1.0f;
};

void addFilledImage(GlQuadBatch& batch, GLuint texture, const Rect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                    const glm::vec4& color, const ImageFill& fill);

}  // namespace gm
