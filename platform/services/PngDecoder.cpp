/*
 * Decodes a PNG with libpng's simplified interface in two steps. The first reads only the header,
 * so the size can be held against the cap before the pixel buffer is allocated and the second step
 * fills it.
 */
#include "platform/services/PngDecoder.h"

#include <png.h>

namespace gm {
namespace {

// Frees libpng's state on every way out.
struct ReadState {
  png_image image{};
  ReadState() {
    image.version = PNG_IMAGE_VERSION;
    image.opaque = nullptr;
  }
  ~ReadState() { png_image_free(&image); }
  std::string message() const { return std::string("damaged PNG: ") + image.message; }
};

}  // namespace

std::optional<PixelImage> PngDecoder::decode(const std::vector<std::uint8_t>& bytes, std::uint64_t maxPixels,
                                             std::string& error) {
  ReadState state;
  if (png_image_begin_read_from_memory(&state.image, bytes.data(), bytes.size()) == 0) {
    error = state.message();
    return std::nullopt;
  }
  // Widened before multiplying: in 32 bits, 65537 x 65536 would wrap to 65536 and slip under the
  // cap.
  const std::uint64_t pixels = std::uint64_t{state.image.width} * state.image.height;
  if (pixels == 0 || pixels > maxPixels) {
    error = "the PNG is " + std::to_string(state.image.width) + " x " + std::to_string(state.image.height) +
            " pixels, more than " + std::to_string(maxPixels);
    return std::nullopt;
  }
  // The format must be set before PNG_IMAGE_SIZE, which derives the buffer size from it.
  state.image.format = PNG_FORMAT_RGBA;
  PixelImage out;
  out.width = static_cast<int>(state.image.width);
  out.height = static_cast<int>(state.image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(state.image));
  if (png_image_finish_read(&state.image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
    error = state.message();
    return std::nullopt;
  }
  return out;
}

}  // namespace gm
