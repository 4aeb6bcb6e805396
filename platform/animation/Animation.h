#pragma once
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/QueueMode.h"
#include "platform/animation/WrapMode.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {

struct AnimationEvent;

// Legacy animation: named clips that drive the transforms of named parts of
// the object they sit on. One state per clip; several may play at once,
// blended by weight (cross-fades). The animation system advances every enabled
// Animation after the late-frame callbacks, so game code sees the pose of the
// previous frame. A name that names no clip logs once and does nothing.
// Events fire while a clip plays forwards, once per pass through their time
// (a ping-pong turn counts once), on every behaviour of this object.
//
// Queued clips reuse their clip's state: a clip queued several times plays
// that many times in a row, and settings changed on the state (speed, wrap
// mode) after queueing apply when it plays.
class Animation : public Behaviour {
 public:
  bool playAutomatically = true;          // play the default clip when enabled
  WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default; Default plays Once

  Animation() = default;
  Animation(const Animation& other);

  void onEnable() override;
  void onDisable() override;

  // Clips. Adding a clip under a name already present replaces it.
  void addClip(const AnimationClip& clip);
  void addClip(std::shared_ptr<const AnimationClip> clip);
  void removeClip(const std::string& name);
  bool hasClip(const std::string& name) const;
  int clipCount() const { return static_cast<int>(states_.size()); }
  // The default clip (played by play() and when enabled), added if missing.
  void setClip(const AnimationClip& clip);
  void setClip(std::shared_ptr<const AnimationClip> clip);
  bool setDefaultClip(const std::string& name);
  const AnimationClip* clip() const;

  // Plays the clip at full weight, stopping every other; a clip already
  // playing goes on from where it is. False for an unknown name.
  bool play(const std::string& name);
  bool play();  // the default clip
  // Fades the clip in to full weight and every other out (then stops them)
  // over fadeLength seconds of scaled time.
  void crossFade(const std::string& name, float fadeLength = 0.3f);
  void playQueued(const std::string& name, QueueMode mode = QueueMode::CompleteOthers);
  void stop(const std::string& name);  // also drops it from the queue
  void stop();                         // everything, queue included
  void rewind(const std::string& name);

  bool isPlaying(const std::string& name) const;
  // Anything playing, or queued to play.
  bool isPlaying() const;
  int queuedCount() const { return static_cast<int>(queue_.size()); }

  // The state of a clip. For an unknown name it logs and hands back a
  // scratch state that changes nothing.
  AnimationState& operator[](const std::string& name);
  AnimationState* state(const std::string& name);
  const AnimationState* state(const std::string& name) const;
  std::vector<const AnimationState*> states() const;

  // One step: fades, times, wrap modes, the queue, then the pose and the
  // events passed. seconds of scaled time; the animation system calls it.
  void advance(float seconds);
  // Writes the blended pose of the playing clips to the parts.
  void sample();

 private:
  friend class AnimationSystem;
  struct QueuedClip {
    std::string name;
  };
  struct FiredEvent {
    std::string function;
    std::string argument;
  };
  // The blended value of one local property of one part.
  struct Blend {
    Transform* part;
    TrackProperty property;  // euler tracks blend as rotations
    glm::vec3 vector{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float weight = 0.0f;
  };

  AnimationState* findOrReport(const std::string& name);
  void startState(AnimationState& state, bool rewindIt);
  void stopState(AnimationState& state);
  void stopAllBut(const AnimationState* keep);
  WrapMode effectiveWrap(const AnimationState& state) const;
  void advanceFade(AnimationState& state, float seconds);
  void advanceTime(AnimationState& state, float seconds, std::vector<FiredEvent>& fired);
  void collectEvents(const AnimationState& state, float from, float to, bool inclusiveFrom,
                     std::vector<FiredEvent>& fired) const;
  void finishOncePasses();
  float localTime(const AnimationState& state) const;
  void startNextQueued();
  bool anyStatePlaying() const;
  void dispatch(const std::vector<FiredEvent>& fired);
  Transform* part(const std::string& name);
  Transform* trackPart(AnimationState& state, std::size_t track);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string defaultClip_;
  std::deque<QueuedClip> queue_;
  std::unique_ptr<AnimationState> scratch_;  // what operator[] gives for unknown names
  std::set<std::string> reported_;           // unknown names already logged
  std::vector<Blend> blends_;                // scratch of sample(), kept to spare allocations
  bool listed_ = false;                      // on the animation system's list
  bool registered_ = false;                  // wants to stay on it
};

}  // namespace gm
