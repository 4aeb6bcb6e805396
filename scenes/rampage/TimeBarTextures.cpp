#include "scenes/rampage/TimeBarTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Resources.h"
#include "platform/render/Texture.h"

namespace {

// Rounds half up as std::lround does for these non-negative values, without a
// library call a pixel: in double, v + 0.5 is exact, so truncating it is too.
std::uint8_t byte(float channel) {
  return static_cast<std::uint8_t>(static_cast<double>(std::clamp(channel, 0.0f, 1.0f) * 255.0f) + 0.5);
}

// shade(x, y) at each pixel centre, y down; called directly, not through a function object.
template <class Shade>
std::vector<std::uint8_t> paintPixels(int width, int height, const Shade& shade) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const gm::Color c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      std::uint8_t* px = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
      px[0] = byte(c.r);
      px[1] = byte(c.g);
      px[2] = byte(c.b);
      px[3] = byte(c.a);
    }
  }
  return rgba;
}

// Painted when its pixels are first read (a renderer uploading it): a
// headless run never paints it.
template <class Shade>
std::shared_ptr<gm::Texture> paint(const std::string& name, int width, int height, const Shade& shade) {
  return gm::Texture::paintedOnFirstUse(name, width, height,
                                        [width, height, shade] { return paintPixels(width, height, shade); });
}

// Signed distance to a rounded box of the given size, corner radius r; negative inside.
float roundedBoxDistance(float x, float y, float w, float h, float r) {
  // qx and qy measure how far the point lies beyond the box shrunk by r on each side. For 320 x 44
  // with r 22, the point (160, 0.5) gives qx -138 and qy 21.5, so the result is 21.5 - 22 = -0.5.
  const float qx = std::abs(x - w * 0.5f) - (w * 0.5f - r);
  const float qy = std::abs(y - h * 0.5f) - (h * 0.5f - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

gm::Color withCoverage(gm::Color c, float distance) {
  // A ramp one pixel wide: full alpha at -0.5 and further in, half at 0, none from 0.5 outward.
  c.a *= std::clamp(0.5f - distance, 0.0f, 1.0f);
  return c;
}

std::shared_ptr<gm::Texture> barBack() {
  constexpr int kW = 320, kH = 44;
  return paint("timebar_back", kW, kH, [](float x, float y) {
    // A radius of half the height makes the ends half circles.
    const float d = roundedBoxDistance(x, y, kW, kH, kH * 0.5f);
    const gm::Color rim(0.95f, 0.8f, 0.3f, 0.95f);
    const gm::Color fill(0.06f, 0.07f, 0.1f, 0.85f);
    return withCoverage(d > -3.0f ? rim : fill, d);
  });
}

// Green at the left turning to amber at the right, lit from the top.
std::shared_ptr<gm::Texture> barFill() {
  constexpr int kW = 300, kH = 26;
  return paint("timebar", kW, kH, [](float x, float y) {
    const float t = x / kW;
    // Brightness falls from 1.1 at the top to 0.75 at the bottom.
    const float light = 1.1f - 0.35f * (y / kH);
    const gm::Color c((0.25f + 0.7f * t) * light, (0.85f - 0.25f * t) * light, 0.2f * light, 1.0f);
    return withCoverage(c, roundedBoxDistance(x, y, kW, kH, kH * 0.5f));
  });
}

// The same bar in red, laid over it in the level's last seconds.
std::shared_ptr<gm::Texture> barWarning() {
  constexpr int kW = 300, kH = 26;
  return paint("timebar_warning", kW, kH, [](float x, float y) {
    const float light = 1.1f - 0.35f * (y / kH);
    const gm::Color c(0.95f * light, 0.18f * light, 0.12f * light, 1.0f);
    return withCoverage(c, roundedBoxDistance(x, y, kW, kH, kH * 0.5f));
  });
}

// A clock face: white disc, dark rim, two hands.
std::shared_ptr<gm::Texture> barClock() {
  constexpr int kSize = 64;
  return paint("timebar_clock", kSize, kSize, [](float x, float y) {
    const float cx = x - kSize * 0.5f, cy = y - kSize * 0.5f;
    const float r = std::hypot(cx, cy);
    const float radius = kSize * 0.5f - 1.0f;
    const bool rim = r > radius - 5.0f;
    const bool minuteHand = std::abs(cx) < 2.0f && cy < 0.0f && cy > -radius * 0.7f;
    const bool hourHand = std::abs(cy) < 2.0f && cx > 0.0f && cx < radius * 0.5f;
    const gm::Color face = rim                        ? gm::Color(0.85f, 0.3f, 0.15f)
                           : (minuteHand || hourHand) ? gm::Color(0.1f, 0.08f, 0.06f)
                                                      : gm::Color(0.97f, 0.95f, 0.9f);
    return withCoverage(face, r - radius);
  });
}

}  // namespace

void TimeBarTextures::registerAll() {
  gm::Resources::registerTexture("GamePlay/timebar_back", barBack);
  gm::Resources::registerTexture("GamePlay/timebar", barFill);
  gm::Resources::registerTexture(kWarningBar, barWarning);
  gm::Resources::registerTexture("GamePlay/timebar_clock", barClock);
}
