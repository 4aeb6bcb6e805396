#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/WrapMode.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {

// The playback state of one clip on one Animation, reached by clip name:
// animation["Run"].speed = 2. Stopping rewinds it; playing does not.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

  float speed = 1.0f;    // 1 plays at the clip's pace, 0 holds, negative plays backwards
  WrapMode wrapMode;     // starts as the clip's; Default follows the Animation's
  float time = 0.0f;     // seconds played; keeps growing across loops
  float weight = 0.0f;   // blend weight, 0..1; cross-fades move it
  bool enabled = false;  // playing

  const std::string& name() const { return clip_->name(); }
  float length() const { return clip_->length(); }
  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }

  // time / length: 1 is the end of the first pass.
  float normalizedTime() const;
  void setNormalizedTime(float value);

 private:
  friend class Animation;

  std::shared_ptr<const AnimationClip> clip_;
  float fadeTarget_ = 1.0f;                   // weight the state moves to while fading
  float fadeRate_ = 0.0f;                     // weight per second of scaled time; 0 when not fading
  bool stopWhenFaded_ = false;                // a cross-fade out stops the state at weight 0
  bool eventsFromStart_ = false;              // the next advance also fires events sitting at its start time
  bool finishing_ = false;                    // a Once pass ended this frame: sample the end, then stop
  std::vector<Ref<SceneObject>> trackParts_;  // the part of each track, resolved on first sample
};

}  // namespace gm
