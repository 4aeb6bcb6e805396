/*
 * Chooses the decoder from the first bytes of the data, so a wrong file extension does not matter,
 * and passes the pixel cap and the error text through to it.
 */
#include "platform/services/PixelImage.h"

#include <cstring>

#include "platform/services/JpegDecoder.h"
#include "platform/services/PngDecoder.h"

namespace gm {
namespace {

// The size is tested first, so memcmp never reads past the end of short or empty input.
bool startsWith(const std::vector<std::uint8_t>& bytes, const char* magic, std::size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

}  // namespace

std::optional<PixelImage> PixelImage::decode(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  return decode(bytes, error);
}

std::optional<PixelImage> PixelImage::decode(const std::vector<std::uint8_t>& bytes, std::string& error,
                                             std::uint64_t maxPixels) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return PngDecoder::decode(bytes, maxPixels, error);
  if (startsWith(bytes, "\xff\xd8\xff", 3)) return JpegDecoder::decode(bytes, maxPixels, error);
  error = "not a PNG or JPEG picture";
  return std::nullopt;
}

}  // namespace gm
