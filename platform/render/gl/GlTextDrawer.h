#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/Rect.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/gl/FontAtlas.h"
#include "platform/render/gl/GlQuadBatch.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/TextLayoutCache.h"

namespace gm {

// Puts text into a quad batch, in the world (a text mesh's plane) or on the
// screen (labels in rectangles, pixels with y up).
class GlTextDrawer {
 public:
  GlTextDrawer(std::shared_ptr<FontAtlas> font, GlTextureCache& textures)
      : font_(std::move(font)), textures_(&textures) {}

  // A block whose anchor point sits at the origin of `world`, lines lineHeight units apart.
  void drawInWorld(GlQuadBatch& batch, std::string_view text, const glm::mat4& world, float lineHeight,
                   float lineSpacing, TextAnchor anchor, TextAnchor alignment, const glm::vec4& color) const;
  // A label in a screen rectangle, placed by alignment; fontPixels is the line's em size.
  void drawInRect(GlQuadBatch& batch, std::string_view text, const Rect& rect, float fontPixels, TextAnchor alignment,
                  const glm::vec4& color, bool wordWrap = false) const;

  const FontAtlas& font() const { return *font_; }
  // Once a frame, so layouts of texts no longer drawn are let go.
  void newFrame() { layouts_.newFrame(); }

 private:
  template <class Place>
  void emit(GlQuadBatch& batch, const TextLayout& layout, const Place& place, const glm::vec4& color) const;
  std::string wrap(std::string_view text, float maxWidthAtBakedSize) const;

  std::shared_ptr<FontAtlas> font_;
  GlTextureCache* textures_;
  mutable TextLayoutCache layouts_;
};

}  // namespace gm
