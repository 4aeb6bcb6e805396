/*
 * Bakes a font into one square texture and places text as rectangles cut from it. Loading fills
 * the glyph table, the line metrics and the texture; layout then needs just the table and metrics.
 * It walks the UTF-8 text with a pen position, and shifts the lines for alignment in a second
 * pass, because the widest line is known only at the end.
 */
#include "platform/render/gl/FontAtlas.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/render/Texture.h"

namespace gm {
namespace {

const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kShippedFont = "assets/fonts/DejaVuSans.ttf";

// Next code point of UTF-8 text; malformed bytes read as '?'.
std::uint32_t nextCodePoint(std::string_view text, std::size_t& i) {
  // Needs i below the text's size. At least one byte is consumed, which keeps the layout loop
  // moving.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // The number of continuation bytes to follow; -1 marks a continuation byte (0x80 to 0xBF)
  // standing where a lead should be.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return '?';
  // Masks off the length bits: for 0xC3 0xA9, 0xC3 & 0x1F leaves 3, and the next byte makes it 3
  // << 6 | 0x29 = 0xE9.
  std::uint32_t cp = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The byte that breaks the sequence is not consumed, so a newline after a cut-off character
    // still ends the line.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::shared_ptr<FontAtlas> FontAtlas::loadDefault(std::string& error) {
  // A failed first try leaves its message in error even if the second font loads, so success is
  // told by the returned pointer.
  if (auto font = fromFile(kSystemFont, error)) return font;
  return fromFile(kShippedFont, error);
}

std::shared_ptr<FontAtlas> FontAtlas::fromFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  // A file that can't be opened reads as empty, which is tested first so that stb isn't given a
  // null buffer.
  if (bytes.empty() || stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
    error = "cannot read the font " + path;
    return nullptr;
  }
  auto font = std::make_shared<FontAtlas>();
  std::vector<unsigned char> alpha(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
  std::array<stbtt_bakedchar, kCharCount> baked{};
  if (stbtt_BakeFontBitmap(bytes.data(), 0, kBakedHeight, alpha.data(), kAtlasSize, kAtlasSize, kFirstChar, kCharCount,
                           baked.data()) == 0) {
    error = "the font " + path + " has no glyphs";
    return nullptr;
  }
  for (int c = 0; c < kCharCount; ++c) {
    const stbtt_bakedchar& b = baked[static_cast<std::size_t>(c)];
    font->chars_[static_cast<std::size_t>(c)] = Baked{b.x0, b.y0, b.x1, b.y1, b.xoff, b.yoff, b.xadvance};
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedHeight);
  font->ascent_ = static_cast<float>(ascent) * scale;
  // Descent is negative below the baseline, so subtracting it adds: 1900 and -480 with no gap make
  // 2380 font units before scaling.
  font->lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
  std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
  // Colour stays white and coverage goes into alpha, so filtering at a glyph's edge doesn't mix in
  // a dark colour.
  for (std::size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
  font->texture_ = std::make_shared<Texture>("font:" + path, kAtlasSize, kAtlasSize, std::move(rgba));
  return font;
}

TextLayout FontAtlas::layout(std::string_view utf8, float align, float lineSpacing) const {
  TextLayout out;
  layoutInto(utf8, align, lineSpacing, out);
  return out;
}

void FontAtlas::layoutInto(std::string_view utf8, float align, float lineSpacing, TextLayout& out) const {
  out.glyphs.clear();
  out.lineWidths.clear();
  // Holds one more entry than there are lines once finished: "a\nb" gives 0, 1, 2, the last being
  // the glyph count.
  out.lineStarts.assign(1, 0);
  out.width = 0.0f;
  out.lines = 1;
  float x = 0.0f;
  float baseline = 0.0f;
  std::size_t lineStart = 0;
  auto endLine = [&]() {
    // The pen position after the last advance, so trailing spaces count towards the width.
    out.lineWidths.push_back(x);
    out.width = std::max(out.width, x);
  };
  for (std::size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = nextCodePoint(utf8, i);
    if (cp == '\n') {
      endLine();
      x = 0.0f;
      baseline -= lineHeight_ * lineSpacing;
      ++out.lines;
      lineStart = out.glyphs.size();
      out.lineStarts.push_back(lineStart);
      continue;
    }
    // Keeps the table index in range; control characters such as tab also become '?'.
    if (cp < static_cast<std::uint32_t>(kFirstChar) || cp >= static_cast<std::uint32_t>(kFirstChar + kCharCount)) {
      cp = '?';
    }
    const Baked& b = chars_[cp - kFirstChar];
    const float inv = 1.0f / kAtlasSize;
    // A blank such as a space has an empty box: it adds no glyph but still advances the pen. On
    // baseline 0, a box with yoff -30 and 30 rows spans y 0 to 30.
    if (b.x1 > b.x0) {
      // stb measures y down from the baseline; layout uses y up.
      out.glyphs.push_back(PlacedGlyph{{x + b.xoff, baseline - (b.yoff + static_cast<float>(b.y1 - b.y0))},
                                       {x + b.xoff + static_cast<float>(b.x1 - b.x0), baseline - b.yoff},
                                       {b.x0 * inv, b.y0 * inv},
                                       {b.x1 * inv, b.y1 * inv}});
    }
    x += b.xadvance;
  }
  endLine();
  out.lineStarts.push_back(out.glyphs.size());
  for (std::size_t line = 0; line + 1 < out.lineStarts.size(); ++line) {
    // With a widest line of 100, a line of 60 moves right by 20 when centred and by 40 when
    // right-aligned.
    const float shift = (out.width - out.lineWidths[line]) * align;
    for (std::size_t g = out.lineStarts[line]; g < out.lineStarts[line + 1]; ++g) {
      out.glyphs[g].min.x += shift;
      out.glyphs[g].max.x += shift;
    }
  }
}

}  // namespace gm
