#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/TweenHandle.h"
#include "platform/animation/TweenKind.h"
#include "platform/animation/TweenSettings.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {

class Component;

// One running tween: what it changes on which object, and how far it is.
class Tween {
 public:
  Tween(TweenHandle handle, TweenKind kind, SceneObject& object, TweenVector target, float alpha,
        TweenSettings settings);

  TweenHandle handle() const { return handle_; }
  TweenKind kind() const { return kind_; }
  SceneObject* object() const { return object_.get(); }
  bool started() const { return started_; }
  bool finished() const { return finished_; }
  void finish() { finished_ = true; }
  // Same change over the same course: a restart of this tween would be a no-op.
  bool sameCourseAs(const Tween& other) const;

  // Seconds of this tween's clock: real time when it ignores the time scale.
  float clockDelta(float scaledSeconds, float realSeconds) const {
    return settings_.ignoreTimeScale ? realSeconds : scaledSeconds;
  }
  void waitOutDelay(float seconds);
  bool delayOver() const { return delayLeft_ <= 0.0f; }
  float delayOverrun() const { return delayLeft_ < 0.0f ? -delayLeft_ : 0.0f; }  // seconds past the delay
  // Reads the start values from the object.
  void start();
  // Moves on by seconds of its clock; true at the end of a pass (onComplete is due).
  bool advance(float seconds);
  const TweenSettings& settings() const { return settings_; }

 private:
  void apply(float curve);
  glm::vec3 currentVector() const;
  void setVector(const glm::vec3& value);
  void collectAlphaTargets();
  float currentAlpha() const;
  void setAlpha(float alpha);

  TweenHandle handle_;
  TweenKind kind_;
  Ref<SceneObject> object_;
  TweenVector target_;
  float targetAlpha_ = 0.0f;
  TweenSettings settings_;
  float delayLeft_ = 0.0f;  // seconds
  float progress_ = 0.0f;   // 0..1 through the current pass
  bool forward_ = true;     // ping-pong direction
  bool started_ = false;
  bool finished_ = false;
  glm::vec3 from_{0.0f};
  glm::vec3 to_{0.0f};
  float fromAlpha_ = 1.0f;
  std::vector<Ref<Component>> alphaTargets_;
};

}  // namespace gm
