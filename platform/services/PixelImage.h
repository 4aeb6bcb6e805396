#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gm {

// Decoded pixels, 4 bytes (RGBA) each, rows from the top; render code wraps it in a texture.
struct PixelImage {
  // Larger pictures are refused from their header, before any pixel is
  // decoded: 16 megapixels are 64 MiB of RGBA.
  static constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // PNG or JPEG bytes, from anywhere (downloads included: libpng and
  // libjpeg-turbo decode them); empty when they are neither, are damaged or
  // have more than maxPixels.
  static std::optional<PixelImage> decode(const std::vector<std::uint8_t>& bytes);
  // The same, saying why when it gives nothing.
  static std::optional<PixelImage> decode(const std::vector<std::uint8_t>& bytes, std::string& error,
                                          std::uint64_t maxPixels = kMaxPixels);
};

}  // namespace gm
