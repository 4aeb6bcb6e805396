#pragma once
#include <cmath>
#include <cstdint>
#include <ostream>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/services/PixelImage.h"

namespace gm::test {

// The RGB bytes of a pixel, y down from the top edge as in the PNG.
inline glm::ivec3 pixelAt(const PixelImage& image, int x, int yDown) {
  const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(yDown) * image.width + x) * 4;
  return {p[0], p[1], p[2]};
}

inline glm::ivec3 bytesOf(Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

inline bool near(glm::ivec3 a, glm::ivec3 b, int tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

}  // namespace gm::test

namespace glm {
// Screen sizes in test names and messages as "1280x720".
inline void PrintTo(const ivec2& size, std::ostream* out) { *out << size.x << "x" << size.y; }
}  // namespace glm
