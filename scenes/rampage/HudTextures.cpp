#include "scenes/rampage/HudTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/Texture.h"

namespace {

constexpr int kPixels = 128;        // a round picture is kPixels x kPixels
constexpr int kBoxPixels = 256;     // boxes stretch further: finer, for clean corners
constexpr float kRimWidth = 0.12f;  // of the radius

// What a picture shows at a point: its colour, and how far outside its edge
// the point lies (negative inside), in pixels, for a soft edge.
struct Sample {
  gm::Color color;
  float outsidePixels;
};

gm::Color mix(gm::Color a, gm::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

gm::Color lit(gm::Color c, float height) {  // height -1 (bottom) .. 1 (top)
  // The factor runs from 0.85 at the bottom through 0.95 in the middle to 1.05 at the top, hence
  // the cap at 1. Alpha is left as it was.
  const float f = 0.85f + 0.2f * (height + 1.0f) * 0.5f;
  return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

// Signed distance of a point (in units from the box centre) to a box of half
// size `half` with round corners of radius `corner`: negative inside.
float roundedBoxDistance(glm::vec2 point, glm::vec2 half, float corner) {
  // q is measured from the box shrunk by the corner radius. With half (2, 1) and corner 0.3, the
  // point (2, 0) gives q (0.3, -0.7) and distance 0, on the edge; the centre gives -1.
  const glm::vec2 q = glm::abs(point) - (half - glm::vec2(corner));
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

std::uint8_t byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Every pixel of a picture; painter(point) for a point in -1..1, y up.
template <class Painter>
std::vector<std::uint8_t> paintPixels(const Painter& painter, int pixels) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pixels * pixels * 4));
  const float size = static_cast<float>(pixels);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const glm::vec2 point((x + 0.5f) * 2.0f / size - 1.0f, 1.0f - (y + 0.5f) * 2.0f / size);
      const Sample s = painter(point);
      const float coverage = std::clamp(0.5f - s.outsidePixels, 0.0f, 1.0f);
      std::uint8_t* px = &rgba[static_cast<std::size_t>((y * pixels + x) * 4)];
      px[0] = byte(s.color.r);
      px[1] = byte(s.color.g);
      px[2] = byte(s.color.b);
      px[3] = byte(s.color.a * coverage);
    }
  }
  return rgba;
}

std::map<std::string, std::shared_ptr<gm::Sprite>>& madePictures() {
  static std::map<std::string, std::shared_ptr<gm::Sprite>> made;
  return made;
}

// The picture of that name, made once; its pixels are painted only when first
// read, so a headless run never paints them.
template <class Painter>
std::shared_ptr<gm::Sprite> paint(const std::string& name, const Painter& painter, int pixels = kPixels) {
  auto& made = madePictures();
  if (auto found = made.find(name); found != made.end()) return found->second;
  auto texture =
      gm::Texture::paintedOnFirstUse(name, pixels, pixels, [painter, pixels] { return paintPixels(painter, pixels); });
  auto sprite = gm::Sprite::fromTexture(std::move(texture), static_cast<float>(pixels));
  made.emplace(name, sprite);
  return sprite;
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

bool inGlyph(HudTextures::Glyph glyph, glm::vec2 p) {
  switch (glyph) {
    case HudTextures::Glyph::None:
      return false;
    case HudTextures::Glyph::Pause:
      return std::abs(p.y) < 0.4f && std::abs(std::abs(p.x) - 0.2f) < 0.09f;
    case HudTextures::Glyph::UpArrow: {
      const bool head = p.y > 0.0f && p.y < 0.62f && std::abs(p.x) < (0.62f - p.y) * 0.85f;
      const bool shaft = p.y > -0.2f && p.y <= 0.0f && std::abs(p.x) < 0.13f;
      return head || shaft;
    }
    case HudTextures::Glyph::Tick: {
      const glm::vec2 corner(-0.12f, -0.38f);
      return segmentDistance(p, {-0.48f, 0.0f}, corner) < 0.12f || segmentDistance(p, corner, {0.5f, 0.42f}) < 0.12f;
    }
  }
  return false;
}

}  // namespace

std::shared_ptr<gm::Sprite> HudTextures::disc(const std::string& name, gm::Color fill, gm::Color rim, Glyph glyph,
                                              gm::Color glyphColor) {
  return paint(name, [=](glm::vec2 p) {
    const float r = glm::length(p);
    // Half of kPixels is the radius in pixels, so the change from fill to rim takes one pixel,
    // starting at radius 0.88.
    const float rimBlend = std::clamp((r - (1.0f - kRimWidth)) * kPixels * 0.5f, 0.0f, 1.0f);
    gm::Color c = mix(lit(fill, p.y), rim, rimBlend);
    if (inGlyph(glyph, p)) c = glyphColor;
    return Sample{c, (r - 1.0f) * kPixels * 0.5f};
  });
}

std::shared_ptr<gm::Sprite> HudTextures::ring(const std::string& name, gm::Color fill, gm::Color rim) {
  return paint(name, [=](glm::vec2 p) {
    const float r = glm::length(p);
    const float rimBlend = std::clamp((r - (1.0f - kRimWidth * 0.7f)) * kPixels * 0.5f, 0.0f, 1.0f);
    return Sample{mix(fill, rim, rimBlend), (r - 1.0f) * kPixels * 0.5f};
  });
}

std::shared_ptr<gm::Sprite> HudTextures::roundedBox(const std::string& name, glm::vec2 size, gm::Color fill,
                                                    gm::Color rim) {
  // 30% of the shorter side, at most 0.45: a box 1 unit high gets 0.3, one 4.6 high gets 0.45.
  const float corner = std::min(std::min(size.x, size.y) * 0.3f, 0.45f);  // units
  const float pixelsPerUnit = kBoxPixels / std::max(size.x, size.y);
  const glm::vec2 half = size * 0.5f;
  return paint(
      name,
      [=](glm::vec2 p) {
        // Scaling the point to units first keeps the corners round once the object's scale
        // stretches the square picture to `size`.
        const float outside = roundedBoxDistance(p * half, half, corner);
        const float rimBlend = std::clamp((outside + 0.08f) * pixelsPerUnit, 0.0f, 1.0f);
        return Sample{mix(lit(fill, p.y), rim, rimBlend), outside * pixelsPerUnit};
      },
      kBoxPixels);
}

std::shared_ptr<gm::Sprite> HudTextures::outline(const std::string& name, glm::vec2 size, float thickness,
                                                 gm::Color color) {
  // Adding the thickness leaves the hole, which lies that far inside, with the plain corner
  // radius.
  const float corner = std::min(std::min(size.x, size.y) * 0.3f, 0.45f) + thickness;  // units
  const float pixelsPerUnit = kBoxPixels / std::max(size.x, size.y);
  const glm::vec2 half = size * 0.5f;
  return paint(
      name,
      [=](glm::vec2 p) {
        const float outside = roundedBoxDistance(p * half, half, corner);
        // Soft on both edges of the band: outside the box and inside the ring's hole.
        return Sample{color, std::max(outside, -outside - thickness) * pixelsPerUnit};
      },
      kBoxPixels);
}

std::shared_ptr<gm::Sprite> HudTextures::padlock(const std::string& name, gm::Color body, gm::Color shackle) {
  return paint(name, [=](glm::vec2 p) {
    const float scale = kPixels * 0.5f;  // pixels per unit
    const float box = roundedBoxDistance(p - glm::vec2(0.0f, -0.32f), glm::vec2(0.62f, 0.48f), 0.14f);
    const glm::vec2 hub(0.0f, 0.16f);
    const float arc = p.y >= hub.y ? std::abs(glm::length(p - hub) - 0.38f) - 0.12f : 1.0f;
    const bool keyhole =
        glm::length(p - glm::vec2(0.0f, -0.24f)) < 0.11f || (std::abs(p.x) < 0.05f && p.y < -0.24f && p.y > -0.52f);
    const gm::Color dark(0.08f, 0.06f, 0.05f, 1.0f);
    const gm::Color colour = box <= arc ? (keyhole ? dark : lit(body, p.y)) : shackle;
    return Sample{colour, std::min(box, arc) * scale};
  });
}
