/*
 * Paints a word as a cartoon logo, computing each pixel from its distance to the letters' strokes.
 * TitleLogo::sprite places the letters side by side with a small lift and turn, then calls shade
 * for every pixel. shade asks wordDistance how far the point lies from the lettering and stacks
 * shadow, rim and fill accordingly. Coordinates are grid units with y up until the pixels are
 * written. Finished sprites are kept by text and shared.
 */
#include "assets/TitleLogo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace {

struct Stroke {
  glm::vec2 a, b;
};

// Letters as strokes on a 4 x 6 grid, y up.
const std::map<char, std::vector<Stroke>>& letters() {
  static const std::map<char, std::vector<Stroke>> strokes{
      {'G',
       {{{4, 5}, {3, 6}},
        {{3, 6}, {1, 6}},
        {{1, 6}, {0, 5}},
        {{0, 5}, {0, 1}},
        {{0, 1}, {1, 0}},
        {{1, 0}, {3, 0}},
        {{3, 0}, {4, 1}},
        {{4, 1}, {4, 3}},
        {{4, 3}, {2.2f, 3}}}},
      {'R',
       {{{0, 0}, {0, 6}},
        {{0, 6}, {3, 6}},
        {{3, 6}, {4, 5}},
        {{4, 5}, {4, 4}},
        {{4, 4}, {3, 3}},
        {{3, 3}, {0, 3}},
        {{2, 3}, {4, 0}}}},
      {'A', {{{0, 0}, {2, 6}}, {{2, 6}, {4, 0}}, {{0.9f, 2.4f}, {3.1f, 2.4f}}}},
      {'V', {{{0, 6}, {2, 0}}, {{2, 0}, {4, 6}}}},
      {'M', {{{0, 0}, {0, 6}}, {{0, 6}, {2, 3}}, {{2, 3}, {4, 6}}, {{4, 6}, {4, 0}}}},
      {'O',
       {{{1, 0}, {3, 0}},
        {{3, 0}, {4, 1}},
        {{4, 1}, {4, 5}},
        {{4, 5}, {3, 6}},
        {{3, 6}, {1, 6}},
        {{1, 6}, {0, 5}},
        {{0, 5}, {0, 1}},
        {{0, 1}, {1, 0}}}},
      {'W', {{{0, 6}, {1, 0}}, {{1, 0}, {2, 3.5f}}, {{2, 3.5f}, {3, 0}}, {{3, 0}, {4, 6}}}},
      {'I', {{{2, 0}, {2, 6}}}},
      {'L', {{{0, 6}, {0, 0}}, {{0, 0}, {4, 0}}}},
      {'D',
       {{{0, 0}, {0, 6}},
        {{0, 6}, {2.5f, 6}},
        {{2.5f, 6}, {4, 4.5f}},
        {{4, 4.5f}, {4, 1.5f}},
        {{4, 1.5f}, {2.5f, 0}},
        {{2.5f, 0}, {0, 0}}}},
      {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
      {'U', {{{0, 6}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 0}, {3, 0}}, {{3, 0}, {4, 1}}, {{4, 1}, {4, 6}}}},
      {'N', {{{0, 0}, {0, 6}}, {{0, 6}, {4, 0}}, {{4, 0}, {4, 6}}}},
      {'T', {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}},
  };
  return strokes;
}

constexpr float kStroke = 0.62f;   // half the letters' line width, grid units
constexpr float kOutline = 0.42f;  // the dark rim round them
constexpr float kAdvance = 5.6f;   // from one letter to the next
constexpr float kMargin = 1.6f;
constexpr int kPixelsPerUnit = 14;

// Projects p onto the stroke and clamps to its ends, which gives round caps. For a stroke from (0,
// 0) to (0, 6) and p = (3, 7), the nearest point is (0, 6) and the distance about 3.16. The small
// floor turns a zero-length stroke into a dot.
float segmentDistance(glm::vec2 p, const Stroke& s) {
  const glm::vec2 ab = s.b - s.a;
  const float t = std::clamp(glm::dot(p - s.a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - (s.a + ab * t));
}

// One placed letter: its strokes turned and lifted, so the word bounces.
struct Placed {
  const std::vector<Stroke>* strokes;
  glm::vec2 origin;
  float turn;
};

// Negative inside a stroke, zero on its edge, positive outside, and huge when no letter is near.
float wordDistance(const std::vector<Placed>& word, glm::vec2 p) {
  float d = 1e9f;
  for (const Placed& letter : word) {
    glm::vec2 q = p - letter.origin - glm::vec2(2, 3);
    // Skips letters too far away to matter. The box reaches 2.5 units beyond a letter's sides and
    // 2 beyond its top and bottom, more than stroke and rim together (1.04), so raise it if those
    // grow.
    if (std::abs(q.x) > 4.5f || std::abs(q.y) > 5.0f) continue;
    const float c = std::cos(letter.turn), s = std::sin(letter.turn);
    // Turns the point back by the letter's angle about its centre (2, 3), which is cheaper than
    // turning every stroke.
    q = glm::vec2(c * q.x + s * q.y, -s * q.x + c * q.y) + glm::vec2(2, 3);
    for (const Stroke& stroke : *letter.strokes) d = std::min(d, segmentDistance(q, stroke));
  }
  return d - kStroke;
}

// Blends colours that are not premultiplied by alpha, hence the division by the combined alpha.
// Two clear inputs would divide by zero, so they return clear.
glm::vec4 over(glm::vec4 top, glm::vec4 under) {
  const float a = top.a + under.a * (1.0f - top.a);
  if (a <= 0.0f) return glm::vec4(0.0f);
  return glm::vec4((glm::vec3(top) * top.a + glm::vec3(under) * under.a * (1.0f - top.a)) / a, a);
}

glm::vec4 shade(const std::vector<Placed>& word, glm::vec2 p, float pixel) {
  const float d = wordDistance(word, p);
  // Sampling up and to the left makes the shadow fall down and to the right.
  const float shadow = wordDistance(word, p - glm::vec2(0.35f, -0.45f));
  // Softens edges over one pixel: full half a pixel inside, 0.5 on the edge, nothing half a pixel
  // outside.
  const auto cover = [pixel](float distance) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); };
  // A sunset from gold at the top to deep orange below, with a gloss across the upper half.
  const float height = std::clamp(p.y / 6.0f, 0.0f, 1.0f);
  glm::vec3 fill = glm::mix(glm::vec3(0.93f, 0.36f, 0.08f), glm::vec3(1.0f, 0.86f, 0.25f), height);
  fill =
      glm::mix(fill, glm::vec3(1.0f, 0.97f, 0.8f), 0.35f * std::clamp(1.0f - std::abs(p.y - 4.6f) / 0.7f, 0.0f, 1.0f));
  const glm::vec3 rim(0.22f, 0.1f, 0.04f);
  glm::vec4 c(0.0f);
  // Painted from the back forwards: shadow, rim, then fill. The rim is the same shape grown by
  // kOutline, so it shows only where the fill does not cover it.
  c = over(glm::vec4(0.0f, 0.0f, 0.0f, 0.45f * cover(shadow - kOutline)), c);
  c = over(glm::vec4(rim, cover(d - kOutline)), c);
  c = over(glm::vec4(fill, cover(d)), c);
  return c;
}

// Clamping first keeps the cast in range; 0.5 becomes 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::shared_ptr<gm::Sprite> TitleLogo::sprite(const std::string& text) {
  static std::map<std::string, std::shared_ptr<gm::Sprite>> made;
  if (auto found = made.find(text); found != made.end()) return found->second;
  std::vector<Placed> word;
  float x = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto it = letters().find(text[i]);
    if (it != letters().end()) {
      // Lift and turn depend only on the position in the text, so a word looks the same each time.
      const float bounce = 0.35f * std::sin(static_cast<float>(i) * 1.9f);
      const float turn = 0.07f * std::sin(static_cast<float>(i) * 2.7f + 0.5f);
      word.push_back({&it->second, glm::vec2(x, bounce), turn});
    }
    // Unknown characters still take a full letter's room, while a space takes 3.36 units.
    x += text[i] == ' ' ? kAdvance * 0.6f : kAdvance;
  }
  // The last letter needs its own width of 4 rather than a full advance. "GO" gives 11.2 - 5.6 + 4
  // + 3.2 = 12.8 units, which is 179 pixels after truncation.
  const float width = x - kAdvance + 4.0f + 2.0f * kMargin;
  const float height = 6.0f + 2.0f * kMargin;
  const int w = static_cast<int>(width * kPixelsPerUnit), h = static_cast<int>(height * kPixelsPerUnit);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  const float pixel = 1.0f / kPixelsPerUnit;
  for (int y = 0; y < h; ++y) {
    for (int px = 0; px < w; ++px) {
      // Samples at the pixel's centre. Rows run downwards in the image while y runs up, so row 0
      // lies near y = 7.56.
      const glm::vec2 p((static_cast<float>(px) + 0.5f) * pixel - kMargin,
                        height - kMargin - (static_cast<float>(y) + 0.5f) * pixel);
      const glm::vec4 c = shade(word, p, pixel);
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + px) * 4];
      out[0] = byte(c.r);
      out[1] = byte(c.g);
      out[2] = byte(c.b);
      out[3] = byte(c.a);
    }
  }
  auto texture = std::make_shared<gm::Texture>("Logo " + text, w, h, std::move(rgba));
  auto sprite = gm::Sprite::fromTexture(std::move(texture), static_cast<float>(w));
  made.emplace(text, sprite);
  return sprite;
}
