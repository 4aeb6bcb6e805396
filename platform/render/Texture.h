#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace gm {

// An image in memory: width x height RGBA pixels, 8 bits a channel, rows from
// the top. Shared by sprites, renderers and GUI drawings; lives while any holds it.
class Texture {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  // A width x height image of one colour.
  static std::shared_ptr<Texture> solid(std::string name, int width, int height, Color color);
  // A width x height image whose pixels `paint` makes the first time they are
  // read (a renderer uploading it, a test looking): a run that draws nothing
  // never pays for them.
  static std::shared_ptr<Texture> paintedOnFirstUse(std::string name, int width, int height,
                                                    std::function<std::vector<std::uint8_t>()> paint);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }
  // width * height * 4 bytes; empty for a texture made without pixels.
  const std::vector<std::uint8_t>& pixels() const {
    if (paint_) paintNow();
    return pixels_;
  }
  // False while a texture painted on first use waits for its first reading.
  bool painted() const { return !paint_; }
  // The colour at (x, y), y down from the top; clear outside the image.
  Color pixel(int x, int y) const;
  // Bumped whenever the pixels change, so a backend knows to upload again.
  std::uint64_t revision() const { return revision_; }
  void setPixels(int width, int height, std::vector<std::uint8_t> rgba);

 private:
  void paintNow() const;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::function<std::vector<std::uint8_t>()> paint_;  // until the pixels are first read
  std::uint64_t revision_ = 1;
};

}  // namespace gm
