/*
 * Computes the HUD's pictures pixel by pixel instead of loading them. Each texture function gives
 * paint a shade function, which paint samples over the whole square and stores as RGBA bytes. The
 * round outlines come from the distance to the centre, softened by edge.
 */
#include "scenes/demo/DemoHudTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/Texture.h"

namespace {

constexpr int kSize = 128;

// Pixels from a shade function of (x, y) in -1..1 giving grey level and alpha.
std::shared_ptr<gm::Texture> paint(const char* name, const std::function<glm::vec2(float, float)>& shade) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The added half samples pixel centres, so the range is symmetric: x = 0 gives about -0.992
      // and x = 127 about 0.992.
      const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      // Flipped against y, so row 0 is the top, near v = 1.
      const float v = 1.0f - (static_cast<float>(y) + 0.5f) / kSize * 2.0f;
      const glm::vec2 la = glm::clamp(shade(u, v), 0.0f, 1.0f);
      const auto i = static_cast<std::size_t>((y * kSize + x) * 4);
      const auto grey = static_cast<std::uint8_t>(la.x * 255.0f);
      rgba[i] = rgba[i + 1] = rgba[i + 2] = grey;
      rgba[i + 3] = static_cast<std::uint8_t>(la.y * 255.0f);
    }
  }
  return std::make_shared<gm::Texture>(name, kSize, kSize, std::move(rgba));
}

float edge(float r, float radius) { return std::clamp((radius - r) * 40.0f, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<gm::Texture> demoDiscTexture() {
  return paint("demo/disc", [](float u, float v) { return glm::vec2(1.0f, edge(std::hypot(u, v), 0.95f)); });
}

std::shared_ptr<gm::Texture> demoRingTexture() {
  return paint("demo/ring", [](float u, float v) {
    const float r = std::hypot(u, v);
    // The inner part keeps an alpha of 0.35, the band from 0.75 outwards is opaque, and the
    // minimum cuts both off at the outer edge.
    return glm::vec2(1.0f, std::min(edge(r, 0.95f), std::max(1.0f - edge(r, 0.75f), 0.35f)));
  });
}

std::shared_ptr<gm::Texture> demoArrowTexture() {
  return paint("demo/arrow", [](float u, float v) {
    const bool head = v > 0.0f && v < 0.55f && std::abs(u) < (0.55f - v) * 0.9f;
    const bool shaft = v <= 0.0f && v > -0.5f && std::abs(u) < 0.15f;
    return glm::vec2(head || shaft ? 0.55f : 1.0f, edge(std::hypot(u, v), 0.95f));
  });
}
