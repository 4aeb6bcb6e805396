/*
 * Feeds the picture decoder damaged, cut and oversized PNG and JPEG data and checks that it gives
 * either a whole picture within the pixel cap or nothing and a reason. The helpers build pictures
 * in memory from a computed pattern, through libpng and libjpeg, or put a PNG together chunk by
 * chunk. The tests then mutate them at random, overwrite chosen header bytes or cut them short
 * before decoding. The last test measures, in a child process, how far the largest accepted
 * picture raises the memory peak.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/services/FileSystem.h"
#include "platform/services/PixelImage.h"
#include "tests/support/TempFolder.h"
#include "tests/reliability/RawZip.h"
#include "tests/reliability/StressScale.h"

namespace gm {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes gradient(int width, int height, int channels) {
  Bytes pixels(static_cast<std::size_t>(width) * height * channels);
  // The cast keeps the low byte, so the pattern wraps: i = 36 gives 252 and i = 37 gives 259,
  // stored as 3.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 97);
  return pixels;
}

Bytes pngOf(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const Bytes pixels = gradient(width, height, 4);
  png_alloc_size_t size = 0;
  // Without a buffer libpng only reports the size it needs; the second call fills a buffer of that
  // size. The row stride of 0 means rows without gaps, which is how gradient() lays them out.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  Bytes out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
  out.resize(size);
  return out;
}

Bytes jpegOf(int width, int height, bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before jpeg_create_compress, which can already report
  // errors. The standard one ends the process on a fatal error, so no return codes are checked
  // below.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Has to follow jpeg_set_defaults, which would clear the progressive scan script again.
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const Bytes pixels = gradient(width, height, 3);
  while (info.next_scanline < info.image_height) {
    // jpeg_write_scanlines advances next_scanline, which ends the loop. At a width of 40, row 2
    // starts at byte 2 * 40 * 3 = 240.
    JSAMPROW row = const_cast<std::uint8_t*>(pixels.data()) + std::size_t{info.next_scanline} * width * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer and size are final only after jpeg_finish_compress. The library allocated the
  // memory with malloc, so it is copied out and then released with free.
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// A decode either gives nothing with a reason, or a whole picture within the cap.
void expectSound(const Bytes& bytes, const std::string& label) {
  std::string error;
  const auto image = PixelImage::decode(bytes, error);
  if (!image) {
    EXPECT_FALSE(error.empty()) << label;
    return;
  }
  EXPECT_GT(image->width, 0) << label;
  // Widened to 64 bits before multiplying, so a huge width and height cannot wrap round to a
  // product under the cap.
  EXPECT_LE(std::uint64_t(image->width) * image->height, PixelImage::kMaxPixels) << label;
  EXPECT_EQ(image->rgba.size(), std::size_t(image->width) * image->height * 4) << label;
}

Bytes mutate(Bytes bytes, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 3);
  // Needs at least one byte: for an empty vector size - 1 would wrap to the largest std::size_t.
  std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
  switch (kind(random)) {
    case 0:
      for (int i = 0, n = 1 + static_cast<int>(random() % 8); i < n; ++i) bytes[at(random)] ^= 1u << (random() % 8);
      break;
    case 1:
      for (int i = 0, n = 1 + static_cast<int>(random() % 4); i < n; ++i) bytes[at(random)] = random() % 2 ? 0xff : 0;
      break;
    case 2:
      // The new length is at most size - 1, so at least one byte goes, and it may be 0.
      bytes.resize(at(random));
      break;
    default: {
      const std::size_t from = at(random);
      const std::size_t length = std::min<std::size_t>(bytes.size() - from, 1 + random() % 64);
      bytes.insert(bytes.begin() + static_cast<long>(at(random)), bytes.begin() + static_cast<long>(from),
                   bytes.begin() + static_cast<long>(from + length));
    }
  }
  return bytes;
}

TEST(PictureMutation, MutatedPngsAndJpegsDecodeWholeOrSayWhy) {
  const Bytes seeds[] = {pngOf(40, 30), jpegOf(40, 30, false), jpegOf(40, 30, true)};
  std::mt19937 random(20261224);
  const int rounds = test::stressScaled(400);
  for (const Bytes& seed : seeds) {
    // The untouched seed must decode; otherwise a decoder that refused everything with a reason
    // would pass all the rounds.
    ASSERT_TRUE(PixelImage::decode(seed).has_value());
    for (int i = 0; i < rounds; ++i) expectSound(mutate(seed, random), "mutation " + std::to_string(i));
  }
}

// PNG chunks use the zip CRC.
std::uint32_t crcOf(const std::string& typeAndData) { return test::RawZip::crc32(typeAndData); }

// Most significant byte first, as PNG stores its numbers: 8192 is 0x2000 and becomes 00 00 20 00.
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
          static_cast<char>(v & 0xff)};
}

std::string chunk(const std::string& type, const std::string& data) {
  // The length counts the data alone, while the CRC covers type and data. A chunk without data is
  // therefore 12 bytes: length, type and CRC.
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crcOf(type + data));
}

// A PNG made chunk by chunk: a header, then the given IDAT data.
Bytes handMadePng(std::uint32_t width, std::uint32_t height, int bitDepth, const std::string& idat) {
  // 13 bytes: width, height, bit depth, colour type 6 for RGB with alpha, then zeros for
  // compression, filter and no interlacing. The zeros are added as single characters because a
  // string literal would end at the first one.
  const std::string header = be32(width) + be32(height) + static_cast<char>(bitDepth) + '\6' + '\0' + '\0' + '\0';
  const std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", "");
  return Bytes(file.begin(), file.end());
}

// Gives the offset of the marker's 0xff byte, or the size when there is none, which makes the
// callers' bounds assertions fail. Comparing i + 1 with the size keeps an empty input from
// wrapping.
std::size_t findMarker(const Bytes& jpeg, std::uint8_t marker) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xff && jpeg[i + 1] == marker) return i;
  }
  return jpeg.size();
}

TEST(PictureMutation, KnownTrapsAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(PixelImage::decode(handMadePng(4, 4, 8, ""), error).has_value()) << "empty IDAT";
  EXPECT_FALSE(error.empty());

  // Huffman counts adding up to far more than 256 codes.
  Bytes jpeg = jpegOf(16, 16, false);
  const std::size_t table = findMarker(jpeg, 0xc4);
  ASSERT_LT(table + 21, jpeg.size());
  // After the marker, the segment length and the table's class and number, 5 bytes in all, come 16
  // counts, one for each code length. Set to 255 each, they add up to 4080.
  for (std::size_t i = table + 5; i < table + 21; ++i) jpeg[i] = 0xff;
  EXPECT_FALSE(PixelImage::decode(jpeg, error).has_value()) << "huffman counts";

  // 8192 x 8192 from a few bytes: refused from the header, before decoding.
  EXPECT_FALSE(PixelImage::decode(handMadePng(8192, 8192, 16, "x"), error).has_value());
  // 8192 * 8192 is 67108864, four times the cap. The IDAT data is no valid zlib stream, so an
  // error that names the size shows that the header was judged first.
  EXPECT_NE(error.find("8192 x 8192 pixels, more than 16777216"), std::string::npos) << error;
  Bytes big = jpegOf(16, 16, false);
  const std::size_t frame = findMarker(big, 0xc0);
  ASSERT_LT(frame + 9, big.size());
  // In the frame header the height is at offsets 5 and 6 and the width at 7 and 8, high byte
  // first: 0x2000 is 8192.
  big[frame + 5] = 0x20, big[frame + 6] = 0x00, big[frame + 7] = 0x20, big[frame + 8] = 0x00;
  EXPECT_FALSE(PixelImage::decode(big, error).has_value());
  EXPECT_NE(error.find("8192 x 8192 pixels"), std::string::npos) << error;
  EXPECT_FALSE(PixelImage::decode({}, error).has_value());
  EXPECT_EQ(error, "not a PNG or JPEG picture");
}

TEST(PictureMutation, APictureCutShortIsRefusedNotDecodedGreyBelowTheCut) {
  const struct {
    const char* what;
    Bytes picture;
  } cases[] = {
      {"baseline JPEG", jpegOf(64, 64, false)}, {"progressive JPEG", jpegOf(64, 64, true)}, {"PNG", pngOf(64, 64)}};
  for (const auto& c : cases) {
    std::string error;
    // The whole picture must decode first, so that a refusal below is due to the cut.
    ASSERT_TRUE(PixelImage::decode(c.picture, error).has_value()) << c.what << ": " << error;
    for (const std::size_t keep : {c.picture.size() / 2, c.picture.size() * 3 / 4}) {
      const Bytes cut(c.picture.begin(), c.picture.begin() + static_cast<long>(keep));
      EXPECT_FALSE(PixelImage::decode(cut, error).has_value()) << c.what << " cut to " << keep << " bytes";
      EXPECT_FALSE(error.empty()) << c.what;
    }
  }
}

// On Linux ru_maxrss is in KiB and is the highest figure so far; it does not fall when memory is
// freed, so a difference shows only growth past the earlier peak.
long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(PictureMutation, TheLargestAcceptedPictureFitsInABoundedMemory) {
  test::TempFolder temp;
  const std::filesystem::path file = temp.path() / "largest.png";
  const std::filesystem::path figure = temp.path() / "peak.txt";
  {
    // 4096 x 4096, 16 bits a channel with alpha: the costliest kind the cap lets in.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = 4096;
    image.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
    // These samples take 128 MiB and are released at the end of this block, before the child
    // starts.
    std::vector<std::uint16_t> pixels(std::size_t{4096} * 4096 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint16_t>(i % (4096 * 4) * 31);
    ASSERT_NE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr), 0) << image.message;
  }
  // The fast style forks on the spot, so the child finds the picture written and the paths set.
  // The threadsafe style would run this test from its beginning again in the child.
  GTEST_FLAG_SET(death_test_style, "fast");
  // In a child of its own, so the peak is this decode's and nothing earlier.
  EXPECT_EXIT(
      {
        const auto bytes = FileSystem::readAllBytes(file);
        const long before = peakKilobytes();
        const auto decoded = PixelImage::decode(*bytes);
        const long growth = peakKilobytes() - before;
        std::ofstream(figure) << growth;
        std::_Exit(decoded && decoded->width == 4096 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // What the child stores in its variables does not reach the parent, so the figure comes back
  // through a file.
  std::ifstream in(figure);
  long growthKb = 0;
  in >> growthKb;
  RecordProperty("largest_picture_peak_kib", std::to_string(growthKb));
  std::printf("largest accepted picture (4096 x 4096 RGBA16 PNG, %ju bytes): peak grew by %ld KiB\n",
              static_cast<std::uintmax_t>(std::filesystem::file_size(file)), growthKb);
#if !defined(__SANITIZE_ADDRESS__)
  // The pixels take 65536 KiB of the 102400 allowed. AddressSanitizer's own bookkeeping would
  // count towards the peak, so the limit is not applied there.
  EXPECT_LT(growthKb, 100 * 1024);  // the 64 MiB of RGBA and little beside
#endif
}

}  // namespace
}  // namespace gm
