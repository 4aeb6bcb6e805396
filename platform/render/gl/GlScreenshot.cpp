/*
 * Copies the back buffer into memory, turns its rows the right way up and saves them as a PNG.
 */
#include "platform/render/gl/GlScreenshot.h"

#include <algorithm>

#define STBIW_STATIC
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/render/gl/GlApi.h"

namespace gm {

std::vector<std::uint8_t> readFramePixels(glm::ivec2 size) {
  const auto w = static_cast<std::size_t>(size.x);
  const auto h = static_cast<std::size_t>(size.y);
  std::vector<std::uint8_t> bottomUp(w * h * 3);
  glFinish();
  glReadBuffer(GL_BACK);
  // The default alignment of 4 would pad rows: 5 pixels take 15 bytes but would be written as 16,
  // running past the tightly sized vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (std::size_t row = 0; row < h; ++row) {
    // GL delivers the bottom row first, so output row 0 comes from row h - 1.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w * 3), w * 3,
                topDown.begin() + static_cast<std::ptrdiff_t>(row * w * 3));
  }
  return topDown;
}

bool writeFramePng(const std::string& path, glm::ivec2 size, std::string& error) {
  // Must precede readFramePixels, whose casts would turn a negative size into a huge one.
  if (size.x <= 0 || size.y <= 0) {
    error = "the window has no pixels to save";
    return false;
  }
  const std::vector<std::uint8_t> pixels = readFramePixels(size);
  if (stbi_write_png(path.c_str(), size.x, size.y, 3, pixels.data(), size.x * 3) == 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace gm
