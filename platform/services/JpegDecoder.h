#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PixelImage.h"

namespace gm {

// JPEG bytes (baseline or progressive, grey or colour) to opaque RGBA through libjpeg-turbo.
class JpegDecoder {
 public:
  static std::optional<PixelImage> decode(const std::vector<std::uint8_t>& bytes, std::uint64_t maxPixels,
                                          std::string& error);
};

}  // namespace gm
