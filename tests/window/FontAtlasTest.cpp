/*
 * Checks text layout mainly by comparing layouts of one loaded font with each other, so most
 * expectations hold without knowing the font's letter widths. A load that fails gives null and an
 * error that names the path.
 */
#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/render/gl/FontAtlas.h"

namespace {

TEST(FontAtlas, LaysTextOutInLinesAndAlignsThem) {
  std::string error;
  const auto font = gm::FontAtlas::loadDefault(error);
  ASSERT_NE(font, nullptr) << error;
  EXPECT_EQ(font->texture()->width(), 1024);
  const gm::TextLayout one = font->layout("Score");
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(one.glyphs.size(), 5u);
  EXPECT_GT(one.width, 0.0f);
  // Glyphs come in text order, so glyphs[4] is the "e" that ends "Score" and back() is the "i" of
  // "Hi".
  const gm::TextLayout two = font->layout("Score\nHi", 1.0f);
  EXPECT_EQ(two.lines, 2);
  ASSERT_EQ(two.lineWidths.size(), 2u);
  EXPECT_NEAR(two.width, one.width, 0.01f);
  // Right-aligned: the short second line ends where the long one does.
  EXPECT_NEAR(two.glyphs.back().max.x, two.glyphs[4].max.x, font->bakedPixelHeight() * 0.2f);
  EXPECT_LT(two.glyphs.back().min.y, two.glyphs.front().min.y);
}

TEST(FontAtlas, DrawsUnknownCharactersAsQuestionMarks) {
  std::string error;
  const auto font = gm::FontAtlas::loadDefault(error);
  ASSERT_NE(font, nullptr) << error;
  // Four bytes but two characters: E2 82 AC is one sequence, and FF can't occur in UTF-8.
  const gm::TextLayout odd = font->layout("\xE2\x82\xAC\xFF");  // a euro sign, then a broken byte
  const gm::TextLayout marks = font->layout("??");
  ASSERT_EQ(odd.glyphs.size(), marks.glyphs.size());
  EXPECT_FLOAT_EQ(odd.width, marks.width);
  EXPECT_EQ(font->layout("Caf\xC3\xA9").glyphs.size(), 4u);  // Latin-1 letters are in the atlas
}

TEST(FontAtlas, ReportsAFontThatCannotBeRead) {
  std::string error;
  EXPECT_EQ(gm::FontAtlas::fromFile("/no/such/font.ttf", error), nullptr);
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
