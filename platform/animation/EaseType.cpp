/*
 * Maps a tween's progress to a curve value and looks curves up by name. ease settles the two ends
 * itself and passes only values strictly between 0 and 1 to curve, so the formulas need not be
 * exact at the ends. Most families are built from a single base formula: the opposite direction is
 * its mirror, and inOut joins two half-size copies.
 */
#include "platform/animation/EaseType.h"

#include "platform/animation/NameMatch.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace gm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the classic 10 % overshoot of the back curves

float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// An in-out curve from an in curve: the first half eases in, the second mirrors it.
template <class In>
float inOut(float t, In in) {
  // For the quadratic curve, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
  // 0.875. Both halves meet at 0.5.
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The power curve mirrored: for n = 2 and t = 0.5 this is 1 - 0.25 = 0.75.
float outPower(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }

// Starts at 2^-10, about 0.001, rather than 0, so ease has to supply the exact start.
float inExpo(float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }
// The max keeps rounding from handing sqrt a negative number, which would give NaN.
float inCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// Negative until t is about 0.63, with its lowest point near -0.1 at t = 0.42: the value backs
// away before it moves forward.
float inBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
float inElastic(float t) {
  // A sine whose swing doubles with every tenth of t. At t = 1 the angle is -0.75 * 2π/3 = -π/2,
  // so the result is exactly 1 apart from rounding.
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}

float spring(float t) {
  // The wobble fades out as 1 - t shrinks, leaving 1 at the end. The power 2.2 needs t no greater
  // than 1, since a negative base would give NaN.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
}

float curve(EaseType type, float t) {
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::Spring:
      return spring(t);
    case EaseType::EaseInQuad:
      return power(t, 2);
    case EaseType::EaseOutQuad:
      return outPower(t, 2);
    case EaseType::EaseInOutQuad:
      return inOut(t, [](float x) { return power(x, 2); });
    case EaseType::EaseInCubic:
      return power(t, 3);
    case EaseType::EaseOutCubic:
      return outPower(t, 3);
    case EaseType::EaseInOutCubic:
      return inOut(t, [](float x) { return power(x, 3); });
    case EaseType::EaseInQuart:
      return power(t, 4);
    case EaseType::EaseOutQuart:
      return outPower(t, 4);
    case EaseType::EaseInOutQuart:
      return inOut(t, [](float x) { return power(x, 4); });
    case EaseType::EaseInQuint:
      return power(t, 5);
    case EaseType::EaseOutQuint:
      return outPower(t, 5);
    case EaseType::EaseInOutQuint:
      return inOut(t, [](float x) { return power(x, 5); });
    case EaseType::EaseInSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case EaseType::EaseOutSine:
      return std::sin(t * kPi / 2.0f);
    case EaseType::EaseInOutSine:
      return (1.0f - std::cos(kPi * t)) / 2.0f;
    case EaseType::EaseInExpo:
      return inExpo(t);
    case EaseType::EaseOutExpo:
      // An out curve is its in curve turned around: 1 - in(1 - t).
      return 1.0f - inExpo(1.0f - t);
    case EaseType::EaseInOutExpo:
      return inOut(t, inExpo);
    case EaseType::EaseInCirc:
      return inCirc(t);
    case EaseType::EaseOutCirc:
      return 1.0f - inCirc(1.0f - t);
    case EaseType::EaseInOutCirc:
      return inOut(t, inCirc);
    case EaseType::EaseInBounce:
      // Bounce is defined the other way round, with the out curve as the base, so here the in
      // curve is the mirrored one.
      return 1.0f - outBounce(1.0f - t);
    case EaseType::EaseOutBounce:
      return outBounce(t);
    case EaseType::EaseInOutBounce:
      return inOut(t, [](float x) { return 1.0f - outBounce(1.0f - x); });
    case EaseType::EaseInBack:
      return inBack(t);
    case EaseType::EaseOutBack:
      return 1.0f - inBack(1.0f - t);
    case EaseType::EaseInOutBack:
      return inOut(t, inBack);
    case EaseType::EaseInElastic:
      return inElastic(t);
    case EaseType::EaseOutElastic:
      return 1.0f - inElastic(1.0f - t);
    case EaseType::EaseInOutElastic:
      return inOut(t, inElastic);
  }
  // Reached only by a value that is not one of the enumerators; it runs as linear.
  return t;
}

// A new curve needs an enumerator, a case in curve and a row here, with the array size raised to
// match. A size larger than the rows would leave entries with empty names.
constexpr std::array<std::pair<std::string_view, EaseType>, 32> kNames{{
    {"linear", EaseType::Linear},
    {"spring", EaseType::Spring},
    {"easeInQuad", EaseType::EaseInQuad},
    {"easeOutQuad", EaseType::EaseOutQuad},
    {"easeInOutQuad", EaseType::EaseInOutQuad},
    {"easeInCubic", EaseType::EaseInCubic},
    {"easeOutCubic", EaseType::EaseOutCubic},
    {"easeInOutCubic", EaseType::EaseInOutCubic},
    {"easeInQuart", EaseType::EaseInQuart},
    {"easeOutQuart", EaseType::EaseOutQuart},
    {"easeInOutQuart", EaseType::EaseInOutQuart},
    {"easeInQuint", EaseType::EaseInQuint},
    {"easeOutQuint", EaseType::EaseOutQuint},
    {"easeInOutQuint", EaseType::EaseInOutQuint},
    {"easeInSine", EaseType::EaseInSine},
    {"easeOutSine", EaseType::EaseOutSine},
    {"easeInOutSine", EaseType::EaseInOutSine},
    {"easeInExpo", EaseType::EaseInExpo},
    {"easeOutExpo", EaseType::EaseOutExpo},
    {"easeInOutExpo", EaseType::EaseInOutExpo},
    {"easeInCirc", EaseType::EaseInCirc},
    {"easeOutCirc", EaseType::EaseOutCirc},
    {"easeInOutCirc", EaseType::EaseInOutCirc},
    {"easeInBounce", EaseType::EaseInBounce},
    {"easeOutBounce", EaseType::EaseOutBounce},
    {"easeInOutBounce", EaseType::EaseInOutBounce},
    {"easeInBack", EaseType::EaseInBack},
    {"easeOutBack", EaseType::EaseOutBack},
    {"easeInOutBack", EaseType::EaseInOutBack},
    {"easeInElastic", EaseType::EaseInElastic},
    {"easeOutElastic", EaseType::EaseOutElastic},
    {"easeInOutElastic", EaseType::EaseInOutElastic},
}};

}  // namespace

float ease(EaseType type, float t) {
  // The ends are exact, so a tween lands on its target value.
  if (!(t > 0.0f)) return 0.0f;
  // Together with the test above, this keeps t inside 0..1 for the formulas; the negated
  // comparison there also turns NaN into 0.
  if (t >= 1.0f) return 1.0f;
  return curve(type, t);
}

std::optional<EaseType> easeTypeFromName(std::string_view name) {
  for (const auto& [text, type] : kNames) {
    // Lengths must match too, so "easeIn" does not find "easeInQuad".
    if (equalsIgnoringCase(text, name)) return type;
  }
  return std::nullopt;
}

}  // namespace gm
