/*
 * Checks when a cache of text layouts reuses an entry and when it makes one. Each get passes a key
 * and a fill function that counts its calls, so the count shows which lookups missed. Calls to
 * newFrame let the cache tell entries in use from idle ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/gl/TextLayoutCache.h"

using gm::TextLayout;
using gm::TextLayoutCache;

namespace {

// Lays a text out as one glyph per character, counting the layouts made.
struct CountingFill {
  int* made;
  std::string text;
  void operator()(TextLayout& out) const {
    ++*made;
    // Replaces the glyphs instead of appending, since out may be a reused entry: appending could
    // leave 14 glyphs for the second clock text.
    out.glyphs.assign(text.size(), gm::PlacedGlyph{});
  }
};

TEST(TextLayoutCache, LaysATextOutAgainOnlyWhenItsTextOrSettingsChange) {
  TextLayoutCache cache;
  int made = 0;
  for (int frame = 0; frame < 3; ++frame) {
    cache.newFrame();
    EXPECT_EQ(cache.get({"01 : 59"}, CountingFill{&made, "01 : 59"}).glyphs.size(), 7u);
  }
  EXPECT_EQ(made, 1) << "the same text in later frames is not laid out again";
  cache.get({"01 : 59", 0.5f}, CountingFill{&made, "01 : 59"});
  cache.get({"01 : 59", 0.0f, 2.0f}, CountingFill{&made, "01 : 59"});
  EXPECT_EQ(made, 3) << "another alignment or line spacing is another layout";
}

TEST(TextLayoutCache, ANewTextTakesOverTheStorageOfOneNoLongerDrawn) {
  TextLayoutCache cache;
  int made = 0;
  cache.newFrame();
  cache.get({"01 : 59"}, CountingFill{&made, "01 : 59"});
  cache.newFrame();
  const TextLayout& next = cache.get({"01 : 58"}, CountingFill{&made, "01 : 58"});
  EXPECT_EQ(next.glyphs.size(), 7u);
  EXPECT_EQ(cache.size(), 1u) << "the clock's old text was not drawn this frame: its entry is reused";
  cache.get({"score"}, CountingFill{&made, "score"});
  EXPECT_EQ(cache.size(), 2u) << "a text drawn this frame keeps its entry";
  // No text is asked for in these frames, so both entries go idle.
  for (int frame = 0; frame < 240; ++frame) cache.newFrame();
  EXPECT_EQ(cache.size(), 0u) << "layouts unused for a while are dropped";
}

}  // namespace
