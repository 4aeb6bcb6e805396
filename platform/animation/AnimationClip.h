#pragma once
#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimationTrack.h"
#include "platform/animation/WrapMode.h"

namespace gm {

// A named piece of animation data: a length, a wrap mode, keyframe tracks on
// named parts of a model and events at times. Plain data, cheap to share.
class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  float length() const { return length_; }  // seconds
  void setLength(float seconds);
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Builders; each returns the clip so a clip reads as one expression.
  AnimationClip& addTrack(AnimationTrack track);
  AnimationClip& addEvent(float time, std::string function, std::string argument = {});

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time

 private:
  std::string name_;
  float length_ = 0.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace gm
