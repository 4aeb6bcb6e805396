#pragma once
#include <optional>
#include <string_view>

namespace gm {

// Curves a tween follows from its start value (0) to its end value (1).
enum class EaseType {
  Linear,
  Spring,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
};

// The curve tweens use when none is given.
inline constexpr EaseType kDefaultEaseType = EaseType::EaseOutExpo;

// The curve at t in 0..1: 0 at t = 0 and exactly 1 at t = 1; back, elastic
// and spring curves leave 0..1 in between.
float ease(EaseType type, float t);
// "linear", "easeOutBack", ... in any letter case; empty for an unknown name.
std::optional<EaseType> easeTypeFromName(std::string_view name);

}  // namespace gm
