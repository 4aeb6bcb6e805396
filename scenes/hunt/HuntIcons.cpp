/*
 * Paints one round icon per animal kind straight into pixel memory and keeps the finished set for
 * the rest of the run. For every pixel it works out the distance from the centre, picks rim or
 * body colour from that, and then lays a two-letter mark with a drop shadow on top. The letters
 * come from a small bitmap font, and the body colour from the model that HuntModels gives for the
 * kind.
 */
#include "scenes/hunt/HuntIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "assets/ModelKind.h"
#include "hunt/AnimalTypes.h"
#include "platform/render/Texture.h"
#include "scenes/hunt/HuntModels.h"

namespace {

constexpr int kPixels = 96;

// 5 x 7 capitals, one row a byte, bit 4 the left column.
struct Glyph {
  char letter;
  std::array<std::uint8_t, 7> rows;
};
constexpr std::array<Glyph, 14> kGlyphs{{
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
}};

// By AnimalTypes value.
constexpr std::array<std::string_view, Kelvo::kAnimalTypeCount> kMarks{"PA", "CH", "BE", "EL", "LI", "DE",
                                                                       "WO", "HI", "WB", "ZE", "GO", "HU"};

// Column 0 shifts by 4 and column 4 by 0. Callers must keep column in 0 to 4 and row in 0 to 6,
// since neither is checked here.
bool glyphPixel(char letter, int column, int row) {
  for (const Glyph& g : kGlyphs) {
    if (g.letter == letter) return (g.rows[static_cast<std::size_t>(row)] >> (4 - column)) & 1u;
  }
  return false;
}

// Whether the mark covers a point of the picture (-1..1, y down from the top).
bool markCovers(std::string_view mark, float x, float y) {
  constexpr float kCell = 0.09f;  // one font pixel, in picture units
  // Two letters of five cells and a one-cell gap make 11 cells, 0.99 wide, so left is -0.495.
  const float width = (5.0f * 2.0f + 1.0f) * kCell;
  const float left = -width * 0.5f;
  const float top = -3.5f * kCell;
  // Rounds down with floor because a plain cast would turn -0.5 into 0 and widen the first column.
  // For x = 0.1 the result is 6, the first column of the second letter; column 5 is the gap.
  const int column = static_cast<int>(std::floor((x - left) / kCell));
  const int row = static_cast<int>(std::floor((y - top) / kCell));
  if (row < 0 || row >= 7 || column < 0 || column >= 11 || column == 5) return false;
  const std::size_t letter = column < 5 ? 0 : 1;
  return letter < mark.size() && glyphPixel(mark[letter], column < 5 ? column : column - 6, row);
}

std::uint8_t byte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

std::shared_ptr<gm::Sprite> paintIcon(int kindIndex) {
  const auto type = static_cast<Kelvo::AnimalTypes>(kindIndex);
  const std::optional<gm::ModelKind> model = HuntModels::modelKindOf(type);
  // A kind without a model gets a mid grey disc.
  const gm::Color body = model ? gm::modelBodyColor(*model) : gm::Color(0.5f, 0.5f, 0.5f);
  const std::string_view mark = kMarks[static_cast<std::size_t>(kindIndex)];
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPixels * kPixels * 4));
  for (int py = 0; py < kPixels; ++py) {
    for (int px = 0; px < kPixels; ++px) {
      // Samples the middle of the pixel, which keeps the picture symmetric: the first and last
      // pixels land at about -0.99 and 0.99.
      const float x = (static_cast<float>(px) + 0.5f) * 2.0f / kPixels - 1.0f;
      const float y = (static_cast<float>(py) + 0.5f) * 2.0f / kPixels - 1.0f;
      const float r = std::sqrt(x * x + y * y);
      // The distance to the disc's edge in pixels, cut to 0..1, gives a soft edge one pixel wide.
      // At r = 0.99 it is 0.48, an alpha of 122.
      const float coverage = std::clamp((1.0f - r) * kPixels * 0.5f, 0.0f, 1.0f);
      gm::Color c = r > 0.86f ? gm::Color(0.97f, 0.9f, 0.7f) : body;
      if (markCovers(mark, x, y)) c = gm::Color(1.0f, 1.0f, 1.0f);
      else if (markCovers(mark, x - 0.03f, y - 0.03f)) c = gm::Color(0.05f, 0.05f, 0.05f);  // drop shadow
      std::uint8_t* out = &rgba[static_cast<std::size_t>((py * kPixels + px) * 4)];
      out[0] = byte(c.r);
      out[1] = byte(c.g);
      out[2] = byte(c.b);
      out[3] = byte(coverage);
    }
  }
  auto texture = std::make_shared<gm::Texture>("HuntIcon" + std::string(mark), kPixels, kPixels, std::move(rgba));
  return gm::Sprite::fromTexture(std::move(texture), static_cast<float>(kPixels));
}

}  // namespace

const std::vector<std::shared_ptr<gm::Sprite>>& HuntIcons::byKind() {
  // Painted on the first call only; later calls return the same vector, so the reference stays
  // valid and the sprites are shared.
  static const std::vector<std::shared_ptr<gm::Sprite>> icons = [] {
    std::vector<std::shared_ptr<gm::Sprite>> made;
    for (int i = 0; i < Kelvo::kAnimalTypeCount; ++i) made.push_back(paintIcon(i));
    return made;
  }();
  return icons;
}
