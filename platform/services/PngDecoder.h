#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PixelImage.h"

namespace gm {

// PNG bytes to 8-bit RGBA through libpng, any bit depth or colour type.
class PngDecoder {
 public:
  static std::optional<PixelImage> decode(const std::vector<std::uint8_t>& bytes, std::uint64_t maxPixels,
                                          std::string& error);
};

}  // namespace gm
