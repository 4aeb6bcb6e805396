/*
 * Turns strings into textured quads, one for each glyph. Both draw methods fetch a layout in the
 * font's own units from the cache, work out a scale and the position of the first baseline, and
 * hand emit a function that maps layout points to their final place. Size, position and colour
 * stay out of the cache key, so one layout can serve the same text at several sizes.
 */
#include "platform/render/gl/GlTextDrawer.h"

#include <string>

namespace gm {

// The corners run round the quad from the glyph's min, in the order the batch receives them.
template <class Place>
void GlTextDrawer::emit(GlQuadBatch& batch, const TextLayout& layout, const Place& place,
                        const glm::vec4& color) const {
  const GLuint atlas = textures_->get(font_->texture());
  for (const PlacedGlyph& g : layout.glyphs) {
    const glm::vec3 corners[4] = {place(g.min), place({g.max.x, g.min.y}), place(g.max), place({g.min.x, g.max.y})};
    batch.quad(atlas, corners, g.uvTopLeft, g.uvBottomRight, color);
  }
}

void GlTextDrawer::drawInWorld(GlQuadBatch& batch, std::string_view text, const glm::mat4& world, float lineHeight,
                               float lineSpacing, TextAnchor anchor, TextAnchor alignment,
                               const glm::vec4& color) const {
  if (text.empty()) return;
  const float align = textAnchorX(alignment);
  // The key holds every input the layout depends on besides the font; the final 0 stands for no
  // wrapping.
  const TextLayout& layout = layouts_.get({text, align, lineSpacing, 0.0f},
                                          [&](TextLayout& out) { font_->layoutInto(text, align, lineSpacing, out); });
  const float scale = lineHeight / font_->lineHeight();
  const float width = layout.width * scale;
  // Spacing counts only between lines: three lines of height 2 at spacing 1.5 make 2 * (1 + 1.5 *
  // 2) = 8.
  const float height = font_->lineHeight() * scale * (1.0f + lineSpacing * static_cast<float>(layout.lines - 1));
  const float left = -textAnchorX(anchor) * width;
  const float top = (1.0f - textAnchorY(anchor)) * height;
  const float firstBaseline = top - font_->ascent() * scale;
  emit(
      batch, layout,
      [&](glm::vec2 p) {
        return glm::vec3(world * glm::vec4(left + p.x * scale, firstBaseline + p.y * scale, 0.0f, 1.0f));
      },
      color);
}

void GlTextDrawer::drawInRect(GlQuadBatch& batch, std::string_view text, const Rect& rect, float fontPixels,
                              TextAnchor alignment, const glm::vec4& color, bool wordWrap) const {
  if (text.empty() || fontPixels <= 0.0f) return;
  const float scale = fontPixels / font_->bakedPixelHeight();
  const float align = textAnchorX(alignment);
  // Wrapping is measured at the baked size: at scale 0.5, a 200 pixel rectangle allows 400 units.
  const float wrapWidth = wordWrap ? rect.width / scale : 0.0f;
  const TextLayout& layout = layouts_.get({text, align, 1.0f, wrapWidth}, [&](TextLayout& out) {
    if (wordWrap) {
      font_->layoutInto(wrap(text, wrapWidth), align, 1.0f, out);
    } else {
      font_->layoutInto(text, align, 1.0f, out);
    }
  });
  const float width = layout.width * scale;
  const float height = font_->lineHeight() * scale * static_cast<float>(layout.lines);
  const float left = rect.x + (rect.width - width) * textAnchorX(alignment);
  // The spare height is shared out by alignment. For y 100, height 50, text 20 high and a factor
  // of 0.5, top is 150 - 15 = 135.
  const float top = rect.y + rect.height - (rect.height - height) * (1.0f - textAnchorY(alignment));
  const float firstBaseline = top - font_->ascent() * scale;
  emit(
      batch, layout, [&](glm::vec2 p) { return glm::vec3(left + p.x * scale, firstBaseline + p.y * scale, 0.0f); },
      color);
}

// Greedy wrapping: a word that would overflow starts a new line, and a word too wide by itself is
// left whole.
std::string GlTextDrawer::wrap(std::string_view text, float maxWidth) const {
  std::string out;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string word(text.substr(start, end - start));
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && font_->layout(candidate).width > maxWidth) {
      out += line + "\n";
      line = word;
    } else {
      line = candidate;
    }
    // Flushes even an empty line, so blank lines in the text survive.
    if (end < text.size() && text[end] == '\n') {
      out += line + "\n";
      line.clear();
    }
    start = end + 1;
  }
  return out + line;
}

}  // namespace gm
