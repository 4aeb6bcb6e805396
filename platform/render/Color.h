/*
 * Holds a colour as four floats with named constants and a tinting product; nothing clamps, so
 * values outside 0..1 pass through unchanged.
 */
#pragma once
#include <glm/glm.hpp>

namespace gm {

// Linear RGBA, each channel 0..1; alpha 1 is opaque.
struct Color {
  // The default is opaque white, which leaves the other colour unchanged in a product.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Not the pure 1, 1, 0, so it compares unequal to Color(1, 1, 0).
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }

  glm::vec4 toVec4() const { return {r, g, b, a}; }
  // Channel-wise product, as tints combine.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Compares the floats exactly, without a tolerance; computed colours may differ by rounding.
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace gm
