#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace gm {

// Decoded pixels, 4 bytes (RGBA) each, rows from the top; render code wraps it in a texture.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // PNG or JPEG bytes; empty when they are neither or are damaged.
  static std::optional<PixelImage> decode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace gm
