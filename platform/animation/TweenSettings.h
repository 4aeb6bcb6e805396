#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/animation/EaseType.h"
#include "platform/animation/LoopType.h"

namespace gm {

// A target with some axes left out: an axis that is not given is not animated.
struct TweenVector {
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;

  TweenVector() = default;
  TweenVector(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}  // every axis
  TweenVector(std::optional<float> x_, std::optional<float> y_, std::optional<float> z_ = std::nullopt)
      : x(x_), y(y_), z(z_) {}
  friend bool operator==(const TweenVector&, const TweenVector&) = default;
};

// How a tween runs.
struct TweenSettings {
  float time = 1.0f;   // seconds from start to end value
  float delay = 0.0f;  // seconds before it starts (start values are read then)
  EaseType easeType = kDefaultEaseType;
  LoopType loopType = LoopType::None;
  bool isLocal = false;          // move and rotate in the parent's space rather than the world's
  bool ignoreTimeScale = false;  // run on real time, so it goes on at time scale 0
  // Called when the end is reached; for looping tweens at the end of every pass.
  std::function<void()> onComplete{};
};

}  // namespace gm
