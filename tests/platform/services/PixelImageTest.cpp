/*
 * Encodes small images in memory with stb_image_write and decodes them with PixelImage, so no
 * picture files are needed. PNG must come back exactly, JPEG only closely, and damaged or
 * unsupported bytes must give no image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/services/PixelImage.h"

namespace gm {
namespace {

// The encoder may deliver its output in several pieces, so each is added to the end of the vector
// passed as context.
void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Four RGBA pixels for a 2 by 2 image. The last keeps its colour at alpha 0 and the second has
// alpha 128, so a decoder that multiplied colour by alpha would be caught.
const std::vector<std::uint8_t> kPixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 0};

TEST(PixelImage, APngDecodesToTheSameRgbaPixels) {
  std::vector<std::uint8_t> png;
  // The final 8 is the row length in bytes: two pixels of four bytes.
  ASSERT_NE(stbi_write_png_to_func(append, &png, 2, 2, 4, kPixels.data(), 8), 0);
  const auto image = PixelImage::decode(png);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->rgba, kPixels);
}

TEST(PixelImage, AJpegDecodesToOpaqueRgba) {
  std::vector<std::uint8_t> rgb(16 * 8 * 3, 200);
  std::vector<std::uint8_t> jpeg;
  ASSERT_NE(stbi_write_jpg_to_func(append, &jpeg, 16, 8, 3, rgb.data(), 90), 0);
  const auto image = PixelImage::decode(jpeg);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->rgba.size(), 16u * 8u * 4u);
  // JPEG stores no alpha, so the decoder has to fill in 255.
  EXPECT_EQ(image->rgba[3], 255);
  // JPEG is lossy, so the grey level 200 may come back slightly different.
  EXPECT_NEAR(image->rgba[0], 200, 3);
}

TEST(PixelImage, DamagedOrOtherBytesGiveNothing) {
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(append, &png, 2, 2, 4, kPixels.data(), 8);
  // The first half still starts with a valid PNG signature, so checking the signature alone would
  // not be enough.
  png.resize(png.size() / 2);
  EXPECT_FALSE(PixelImage::decode(png).has_value());
  EXPECT_FALSE(PixelImage::decode({}).has_value());
  EXPECT_FALSE(PixelImage::decode({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}).has_value());
}

}  // namespace
}  // namespace gm
