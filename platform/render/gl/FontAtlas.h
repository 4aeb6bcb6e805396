#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace gm {

class Texture;

// One glyph placed by layout: a rectangle in text pixels (y up from the
// baseline of the first line) and its part of the atlas.
struct PlacedGlyph {
  glm::vec2 min;  // bottom-left, pixels at bakedPixelHeight()
  glm::vec2 max;  // top-right
  glm::vec2 uvTopLeft;
  glm::vec2 uvBottomRight;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;        // pixels, per line
  std::vector<std::size_t> lineStarts;  // index of each line's first glyph, and the end
  float width = 0.0f;                   // widest line
  int lines = 1;
};

// Latin-1 glyphs of one TrueType font baked into an alpha texture with
// stb_truetype. Characters outside it are drawn as '?'.
class FontAtlas {
 public:
  // The system's DejaVu Sans, or the copy in assets/fonts; null when neither reads.
  static std::shared_ptr<FontAtlas> loadDefault(std::string& error);
  static std::shared_ptr<FontAtlas> fromFile(const std::string& path, std::string& error);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  float bakedPixelHeight() const { return kBakedHeight; }
  float ascent() const { return ascent_; }  // pixels above the baseline
  float lineHeight() const { return lineHeight_; }
  // Lines split at '\n'; each glyph's x starts at 0 for its line; align moves lines
  // across (0 left, 0.5 centre, 1 right) within the widest line.
  TextLayout layout(std::string_view utf8, float align = 0.0f, float lineSpacing = 1.0f) const;
  // The same into out, reusing its storage.
  void layoutInto(std::string_view utf8, float align, float lineSpacing, TextLayout& out) const;

 private:
  static constexpr float kBakedHeight = 40.0f;
  static constexpr int kAtlasSize = 1024;
  static constexpr int kFirstChar = 32;
  static constexpr int kCharCount = 224;  // 32..255

  struct Baked {
    unsigned short x0, y0, x1, y1;
    float xoff, yoff, xadvance;
  };
  std::array<Baked, kCharCount> chars_{};
  std::shared_ptr<Texture> texture_;
  float ascent_ = 0.0f;
  float lineHeight_ = 0.0f;
};

}  // namespace gm
