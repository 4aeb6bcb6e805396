/*
 * Keeps an image's bytes in step with its size: pixels are either width * height * 4 bytes or
 * empty. They arrive at once through setPixels(), or later from a stored paint function that the
 * first call to pixels() runs through paintNow(). Bytes of the wrong length are logged and
 * dropped, while the size stays.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace gm {
namespace {
std::uint8_t toByte(float channel) {
  // Rounds to nearest, so 0.5 gives 127.5 and then 128; values outside 0..1 are clamped first.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba) : name_(std::move(name)) {
  setPixels(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::solid(std::string name, int width, int height, Color color) {
  const int w = std::max(0, width), h = std::max(0, height);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  const std::uint8_t px[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = px[i % 4];
  return std::make_shared<Texture>(std::move(name), w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::paintedOnFirstUse(std::string name, int width, int height,
                                                    std::function<std::vector<std::uint8_t>()> paint) {
  auto texture = std::make_shared<Texture>(std::move(name), width, height, std::vector<std::uint8_t>());
  // Set after construction because the constructor runs setPixels(), which clears paint_. The
  // empty pixels given there pass its size check without an error.
  texture->paint_ = std::move(paint);
  return texture;
}

void Texture::paintNow() const {
  // Taken out and cleared before it runs, so a paint function that reads this texture's pixels
  // gets the empty ones instead of calling itself again. It also runs only once, even if its
  // result is dropped.
  const auto paint = std::move(paint_);
  paint_ = nullptr;
  std::vector<std::uint8_t> rgba = paint();
  if (rgba.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    pixels_ = std::move(rgba);
  } else {
    Log::error("Texture \"" + name_ + "\": painted " + std::to_string(rgba.size()) + " bytes for a " +
               std::to_string(width_) + " x " + std::to_string(height_) + " image; pixels dropped");
  }
}

Color Texture::pixel(int x, int y) const {
  // The range is tested first, so a read outside the image does not trigger painting. The pixels()
  // call runs a waiting paint, which lets the lines below read pixels_ directly.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels().empty()) return Color::clear();
  // In an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  if (!rgba.empty() && rgba.size() != expected) {
    // Keep the size (layouts read it) but never index past the data we were given.
    Log::error("Texture \"" + name_ + "\": " + std::to_string(rgba.size()) + " bytes for a " + std::to_string(width_) +
               " x " + std::to_string(height_) + " image; pixels dropped");
    rgba.clear();
  }
  pixels_ = std::move(rgba);
  // A paint still waiting is discarded, or the next read would replace these pixels with its own.
  paint_ = nullptr;
  ++revision_;
}

}  // namespace gm
