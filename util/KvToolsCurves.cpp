// Interpolation and bias curves of KvTools.
#include <cmath>
#include <cstdlib>

#include "util/KvTools.h"

namespace Kelvo {
namespace {

// Passes the curve through (0.5, bias); the constant is kept as the curves were tuned with it.
constexpr float kBiasExponentScale = -1.4427f;

float normalise(float x0, float x1, float x) { return (x - x0) / (x1 - x0); }

// Shortcuts of the bias curve; false when the exponent is needed.
bool biasShortcut(float x, float bias, float& result) {
  // The ends are settled here because the logarithm of 0 is infinite, and a bias of 0.5 is the
  // straight line.
  if (bias <= 0.0f) {
    result = 0.0f;
  } else if (bias >= 1.0f) {
    result = 1.0f;
  } else if (bias == 0.5f) {
    result = x;
  } else {
    return false;
  }
  return true;
}

bool outsideUnit(float x, float& result) {
  // Values outside the unit range are pinned to its ends, which also keeps negative bases away
  // from pow. NaN fails both comparisons and passes on to the caller's formula.
  if (x <= 0.0f) {
    result = 0.0f;
    return true;
  }
  if (x >= 1.0f) {
    result = 1.0f;
    return true;
  }
  return false;
}

}  // namespace

// Blends the end values and end slopes with the four cubic Hermite weights. At t = 0 only h00 is 1
// and at t = 1 only h01, so the curve meets y0 and y1 exactly. The tangents are slopes per unit of
// t, not of x.
float KvTools::hermite(float t, float y0, float y1, float outTangent, float inTangent) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  const float h01 = 3.0f * t2 - 2.0f * t3;
  const float h10 = t3 - 2.0f * t2 + t;
  const float h11 = t3 - t2;
  return y0 * h00 + y1 * h01 + outTangent * h10 + inTangent * h11;
}

float KvTools::FastLerp(float from, float to, float t) { return (to - from) * t + from; }

float KvTools::LinearLerp(float x0, float y0, float x1, float y1, float x) {
  return (y1 - y0) * (x - x0) / (x1 - x0) + y0;
}

// Here t is an x coordinate on the scale of from.x to to.x, not a fraction: from (10, 0) to (20,
// 4), t = 15 gives 2.
float KvTools::LinearLerp(glm::vec2 from, glm::vec2 to, float t) { return LinearLerp(from.x, from.y, to.x, to.y, t); }

float KvTools::CubicLerp(float x0, float y0, float x1, float y1, float x) {
  // Zero tangents make the curve leave and arrive flat.
  return hermite(normalise(x0, x1, x), y0, y1, 0.0f, 0.0f);
}

float KvTools::CubicLerp(glm::vec2 from, glm::vec2 to, float t) { return CubicLerp(from.x, from.y, to.x, to.y, t); }

float KvTools::TangentLerp(float x0, float y0, float x1, float y1, float a, float b, float x) {
  // The factor 3 makes a = b = 1/3 the straight line, as both tangents then equal y1 - y0.
  const float d = 3.0f * (y1 - y0);
  return hermite(normalise(x0, x1, x), y0, y1, d * a, d * b);
}

float KvTools::TangentLerp(glm::vec2 from, glm::vec2 to, float a, float b, float t) {
  return TangentLerp(from.x, from.y, to.x, to.y, a, b, t);
}

float KvTools::HermiteLerp(float x0, float y0, float x1, float y1, float outTangent, float inTangent, float x) {
  return hermite(normalise(x0, x1, x), y0, y1, outTangent, inTangent);
}

float KvTools::BiasRaw(float x, float bias) {
  float result = 0.0f;
  if (outsideUnit(x, result) || biasShortcut(x, bias, result)) return result;
  // A bias of 0.25 gives an exponent of about 2, so x = 0.5 yields 0.25.
  return std::pow(x, std::log(bias) * kBiasExponentScale);
}

float KvTools::BiasWithContext(float x, float bias, BiasLerpContext& context) {
  float result = 0.0f;
  if (outsideUnit(x, result)) return result;
  if (bias == context.lastBias) return std::pow(x, context.lastExponent);
  if (biasShortcut(x, bias, result)) return result;
  // Only a bias that needs the exponent is stored; the shortcuts leave the cached pair as it was.
  context.lastBias = bias;
  context.lastExponent = std::log(bias) * kBiasExponentScale;
  return std::pow(x, context.lastExponent);
}

float KvTools::BiasedLerp(float x, float bias) {
  const float a = std::fabs(x);
  // Above 0.5 the curve is the mirror image of the one for 1 - bias: x = 0.5 with bias 0.75 gives
  // 1 - 0.25 = 0.75. The sign of x is put back afterwards, which makes the curve odd.
  const float r = bias <= 0.5f ? BiasRaw(a, bias) : 1.0f - BiasRaw(1.0f - a, 1.0f - bias);
  return x < 0.0f ? -r : r;
}

float KvTools::BiasedLerp(float x, float bias, BiasLerpContext& context) {
  const float a = std::fabs(x);
  // The context holds the mirrored bias for the upper half, so 0.25 and 0.75 share one cached
  // exponent.
  const float r =
      bias <= 0.5f ? BiasWithContext(a, bias, context) : 1.0f - BiasWithContext(1.0f - a, 1.0f - bias, context);
  return x < 0.0f ? -r : r;
}

}  // namespace Kelvo
