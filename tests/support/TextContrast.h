#pragma once
#include <algorithm>
#include <cmath>

#include "platform/render/Color.h"

// WCAG's contrast between two colours, for the checks that a text reads on
// what is drawn behind it (4.5 : 1 for text).
namespace gm::test {

inline float linearChannel(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
inline float luminance(Color c) {
  return 0.2126f * linearChannel(c.r) + 0.7152f * linearChannel(c.g) + 0.0722f * linearChannel(c.b);
}
inline float contrast(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// A see-through colour as it shows over an opaque one.
inline Color over(Color top, Color under) {
  return {top.r * top.a + under.r * (1.0f - top.a), top.g * top.a + under.g * (1.0f - top.a),
          top.b * top.a + under.b * (1.0f - top.a), 1.0f};
}
// A text (itself maybe see-through) over a see-through backing whose own
// background is unknown: the worse of the backing over black and over white.
inline float worstContrast(Color text, Color backing) {
  const Color onBlack = over(backing, Color(0, 0, 0)), onWhite = over(backing, Color(1, 1, 1));
  return std::min(contrast(over(text, onBlack), onBlack), contrast(over(text, onWhite), onWhite));
}

}  // namespace gm::test
