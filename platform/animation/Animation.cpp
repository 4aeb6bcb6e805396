/*
 * Plays named clips by keeping one state per clip and, on each advance, writing a weighted blend
 * of the enabled states to the transforms below this object. The playing calls only change states
 * and the queue; poses move when advance or sample runs. Within advance the order matters: fades
 * and times move first, the pose is written, finished clips are stopped, the next queued clip
 * starts, and events go out last. Names are the keys throughout, and a miss on a clip or part is
 * logged once through reported_.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace gm {
namespace {

// Enough for any sensible speed; a runaway speed on a tiny clip skips the rest.
constexpr int kMaxPassesPerStep = 64;

// Depth first: a child is tested before its own descendants, and those before its next sibling, so
// with duplicate names the first in that order wins. The root itself is not tested.
Transform* findDescendant(Transform& root, const std::string& name) {
  for (Transform* child : root.children()) {
    if (child->sceneObject().name() == name) return child;
    if (Transform* found = findDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The states are held by unique pointers, so each is cloned. The system's list marks, the scratch
// state and the set of reported names start afresh, so the copy joins the system through its own
// onEnable.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      defaultClip_(other.defaultClip_),
      queue_(other.queue_) {
  for (const auto& s : other.states_) {
    states_.push_back(std::make_unique<AnimationState>(*s));
    // The copy animates its own parts; the list keeps its size for them.
    auto& parts = states_.back()->trackParts_;
    std::fill(parts.begin(), parts.end(), Ref<SceneObject>());
  }
}

void Animation::onEnable() {
  if (auto* system = engine().findSystem<AnimationSystem>()) system->add(*this);
  // The clip() test keeps an object without a default clip from logging an error each time it is
  // enabled.
  if (playAutomatically && clip() != nullptr) play();
}

// Only the mark is cleared. States, times and the queue stay as they were.
void Animation::onDisable() { registered_ = false; }

// ---- clips ----

void Animation::addClip(const AnimationClip& clip) { addClip(std::make_shared<const AnimationClip>(clip)); }

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    Log::error("Animation on \"" + name() + "\": addClip was given no clip");
    return;
  }
  // Replacing a clip builds a fresh state in the same slot: the clip stops, its speed, weight and
  // wrap settings are lost, and references to the old state are no longer valid.
  for (auto& s : states_) {
    if (s->name() == clip->name()) {
      s = std::make_unique<AnimationState>(std::move(clip));
      return;
    }
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(clip)));
}

void Animation::removeClip(const std::string& clipName) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == clipName; });
  std::erase_if(queue_, [&](const QueuedClip& q) { return q.name == clipName; });
  if (defaultClip_ == clipName) defaultClip_.clear();
}

bool Animation::hasClip(const std::string& clipName) const { return state(clipName) != nullptr; }

// A clip already held under this name is kept, not replaced; only the default changes. Use addClip
// to swap the clip itself.
void Animation::setClip(const AnimationClip& clip) {
  if (!hasClip(clip.name())) addClip(clip);
  defaultClip_ = clip.name();
}

void Animation::setClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    Log::error("Animation on \"" + name() + "\": setClip was given no clip");
    return;
  }
  // Copied first, because the pointer may be moved into addClip before the name is needed again.
  const std::string clipName = clip->name();
  if (!hasClip(clipName)) addClip(std::move(clip));
  defaultClip_ = clipName;
}

bool Animation::setDefaultClip(const std::string& clipName) {
  if (findOrReport(clipName) == nullptr) return false;
  defaultClip_ = clipName;
  return true;
}

const AnimationClip* Animation::clip() const {
  const AnimationState* s = defaultClip_.empty() ? nullptr : state(defaultClip_);
  return s != nullptr ? &s->clip() : nullptr;
}

// ---- playing ----

bool Animation::play(const std::string& clipName) {
  AnimationState* s = findOrReport(clipName);
  if (s == nullptr) return false;
  // The queue is left alone, so clips queued earlier still follow once this one ends.
  stopAllBut(s);
  startState(*s, false);
  // Setting full weight and a zero rate also cancels a fade in progress on this clip.
  s->weight = 1.0f;
  s->fadeRate_ = 0.0f;
  return true;
}

bool Animation::play() {
  if (defaultClip_.empty()) {
    Log::error("Animation on \"" + name() + "\": play() without a default clip");
    return false;
  }
  return play(defaultClip_);
}

void Animation::crossFade(const std::string& clipName, float fadeLength) {
  AnimationState* target = findOrReport(clipName);
  if (target == nullptr) return;
  if (fadeLength <= 0.0f) {
    play(clipName);
    return;
  }
  // A fixed rate, so calling this every frame still completes the fade in fadeLength.
  const float rate = 1.0f / fadeLength;
  for (auto& s : states_) {
    // Clips that are not playing are skipped; they have no weight to fade.
    if (s.get() == target || !s->enabled) continue;
    s->fadeTarget_ = 0.0f;
    s->fadeRate_ = rate;
    s->stopWhenFaded_ = true;
  }
  // A target already playing keeps its time and weight, so a fade can turn round midway. At weight
  // 0.4 with a fadeLength of 0.5 the rate is 2 per second, and full weight is reached after 0.3
  // seconds.
  if (!target->enabled) {
    startState(*target, false);
    target->weight = 0.0f;
  }
  // The target may itself have been fading out; without this it would keep the order to stop.
  target->stopWhenFaded_ = false;
  target->fadeTarget_ = 1.0f;
  target->fadeRate_ = target->weight < 1.0f ? rate : 0.0f;
}

void Animation::playQueued(const std::string& clipName, QueueMode mode) {
  AnimationState* s = findOrReport(clipName);
  if (s == nullptr) return;
  // Starts at once only if nothing plays and nobody waits ahead in the queue. Otherwise the clip
  // waits until no state is enabled, so a looping clip holds the queue until it is stopped.
  // PlayNow leaves waiting clips in the queue.
  if (mode == QueueMode::PlayNow || (!anyStatePlaying() && queue_.empty())) {
    stopAllBut(s);
    startState(*s, true);
    s->weight = 1.0f;
    s->fadeRate_ = 0.0f;
    return;
  }
  queue_.push_back(QueuedClip{clipName});
}

void Animation::stop(const std::string& clipName) {
  AnimationState* s = findOrReport(clipName);
  if (s == nullptr) return;
  stopState(*s);
  std::erase_if(queue_, [&](const QueuedClip& q) { return q.name == clipName; });
}

void Animation::stop() {
  for (auto& s : states_) stopState(*s);
  queue_.clear();
}

// Moves the time only: a stopped clip stays stopped, and a playing one fires an event at time 0
// again.
void Animation::rewind(const std::string& clipName) {
  AnimationState* s = findOrReport(clipName);
  if (s == nullptr) return;
  s->time = 0.0f;
  s->eventsFromStart_ = true;
}

// Asks about this clip alone: a clip that is merely queued gives false, and an unknown name is not
// logged.
bool Animation::isPlaying(const std::string& clipName) const {
  const AnimationState* s = state(clipName);
  return s != nullptr && s->enabled;
}

bool Animation::isPlaying() const { return anyStatePlaying() || !queue_.empty(); }

// ---- states ----

AnimationState& Animation::operator[](const std::string& clipName) {
  if (AnimationState* s = findOrReport(clipName)) return *s;
  // Writes to the scratch state go nowhere; it is reset for every miss.
  AnimationState blank(std::make_shared<const AnimationClip>(clipName, 0.0f));
  // Assigning in place keeps the object's address, so a reference handed out by an earlier miss
  // stays valid.
  if (scratch_) {
    *scratch_ = blank;
  } else {
    scratch_ = std::make_unique<AnimationState>(blank);
  }
  return *scratch_;
}

// The silent lookup, for callers to whom a missing name is no error. Names are unique here because
// addClip replaces a state of the same name.
AnimationState* Animation::state(const std::string& clipName) {
  for (auto& s : states_) {
    if (s->name() == clipName) return s.get();
  }
  return nullptr;
}

const AnimationState* Animation::state(const std::string& clipName) const {
  for (const auto& s : states_) {
    if (s->name() == clipName) return s.get();
  }
  return nullptr;
}

std::vector<const AnimationState*> Animation::states() const {
  std::vector<const AnimationState*> out;
  for (const auto& s : states_) out.push_back(s.get());
  return out;
}

AnimationState* Animation::findOrReport(const std::string& clipName) {
  if (AnimationState* s = state(clipName)) return s;
  if (reported_.insert(clipName).second) {
    Log::error("Animation on \"" + name() + "\": no clip named \"" + clipName + "\"");
  }
  return nullptr;
}

// Leaves weight and fade rate to the caller, which knows whether the clip starts at full weight or
// fades in. A rewound clip with negative speed begins at its end, so that it has something to
// play.
void Animation::startState(AnimationState& s, bool rewindIt) {
  if (rewindIt) s.time = s.speed < 0.0f ? s.length() : 0.0f;
  // A clip already running and not rewound keeps its flag; setting it again could fire an event at
  // the current time twice.
  if (!s.enabled || rewindIt) s.eventsFromStart_ = true;
  s.enabled = true;
  s.finishing_ = false;
  s.stopWhenFaded_ = false;
}

// Time returns to 0, so a later play begins at the start. No transform is written, so the parts
// keep their last pose.
void Animation::stopState(AnimationState& s) {
  s.enabled = false;
  s.time = 0.0f;
  s.weight = 0.0f;
  s.fadeRate_ = 0.0f;
  s.stopWhenFaded_ = false;
  s.finishing_ = false;
  s.eventsFromStart_ = false;
}

void Animation::stopAllBut(const AnimationState* keep) {
  for (auto& s : states_) {
    if (s.get() != keep && s->enabled) stopState(*s);
  }
}

WrapMode Animation::effectiveWrap(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

bool Animation::anyStatePlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// ---- the step ----

void Animation::advance(float seconds) {
  // Events are gathered as copies and sent at the end, so no handler can change states_ while this
  // loop walks it.
  std::vector<FiredEvent> fired;
  for (auto& s : states_) {
    if (!s->enabled) continue;
    advanceFade(*s, seconds);
    // Asked again because a completed fade-out may just have stopped the state.
    if (s->enabled) advanceTime(*s, seconds, fired);
  }
  // Must come before finishOncePasses, which resets time and weight; the other way round the last
  // pose of a Once clip would never be written.
  sample();
  finishOncePasses();
  startNextQueued();
  dispatch(fired);
}

void Animation::advanceFade(AnimationState& s, float seconds) {
  if (s.fadeRate_ <= 0.0f) return;
  const float change = s.fadeRate_ * seconds;
  // The min and max stop the weight exactly on the target, which is why the equality test below is
  // reliable.
  s.weight = s.weight < s.fadeTarget_ ? std::min(s.fadeTarget_, s.weight + change)
                                      : std::max(s.fadeTarget_, s.weight - change);
  if (s.weight != s.fadeTarget_) return;
  s.fadeRate_ = 0.0f;
  if (s.fadeTarget_ <= 0.0f && s.stopWhenFaded_) stopState(s);
}

// Once and ClampForever hold the time within the clip. The other modes let it run on past the
// length, and localTime and collectEvents fold it back, which lets events tell one pass from the
// next.
void Animation::advanceTime(AnimationState& s, float seconds, std::vector<FiredEvent>& fired) {
  const float from = s.time;
  const float to = from + seconds * s.speed;
  // Events normally count in the range after from up to and including to, so one on the border of
  // two steps fires once. The first step after a start includes from as well, or an event at time
  // 0 would be missed.
  const bool inclusive = s.eventsFromStart_;
  s.eventsFromStart_ = false;
  const WrapMode wrap = effectiveWrap(s);
  const float length = s.length();
  if (wrap == WrapMode::Once || wrap == WrapMode::ClampForever) {
    const bool pastEnd = s.speed >= 0.0f ? to >= length : to <= 0.0f;
    s.time = std::clamp(to, 0.0f, length);
    // Only marked here: the state must stay enabled until sample has written its end pose.
    if (pastEnd && wrap == WrapMode::Once) s.finishing_ = true;
  } else {
    s.time = to;
  }
  // Backward movement collects nothing. For Once and ClampForever s.time is already clamped: at
  // length 1, a step from 0.9 to 1.1 covers 0.9 to 1.0. A clip held at its end then covers an
  // empty range and does not fire again.
  if (to > from || (inclusive && to >= from)) collectEvents(s, from, s.time, inclusive, fired);
}

void Animation::collectEvents(const AnimationState& s, float from, float to, bool inclusiveFrom,
                              std::vector<FiredEvent>& fired) const {
  const auto& events = s.clip().events();
  if (events.empty()) return;
  const auto inRange = [&](float t) { return (t > from || (inclusiveFrom && t >= from)) && t <= to; };
  const auto fire = [&](const AnimationEvent& e) { fired.push_back(FiredEvent{e.function, e.argument}); };
  const float length = s.length();
  const WrapMode wrap = effectiveWrap(s);
  // A clip without length has no passes to divide by, so its events at time 0 fire on the first
  // step only.
  if (length <= 0.0f) {
    for (const auto& e : events) {
      if (inclusiveFrom && e.time <= 0.0f) fire(e);
    }
    return;
  }
  if (wrap == WrapMode::Once || wrap == WrapMode::ClampForever) {
    for (const auto& e : events) {
      if (e.time <= length && inRange(e.time)) fire(e);
    }
    return;
  }
  // Loop and ping-pong: every pass through the clip fires its events again.
  const bool pingPong = wrap == WrapMode::PingPong;
  // Passes are numbered from 0 along the running time. At length 1, a step from 0.9 to 2.1 covers
  // passes 0 to 2, and an event at 0.5 is tried at 0.5, 1.5 and 2.5, of which only 1.5 falls in
  // range.
  const int first = static_cast<int>(std::floor(std::max(from, 0.0f) / length));
  const int last = std::min(static_cast<int>(std::floor(to / length)), first + kMaxPassesPerStep);
  for (int pass = first; pass <= last; ++pass) {
    const bool backward = pingPong && pass % 2 == 1;
    const float passStart = static_cast<float>(pass) * length;
    for (std::size_t i = 0; i < events.size(); ++i) {
      // A backward pass walks the list from its end, so events listed in time order fire in the
      // order playback meets them.
      const AnimationEvent& e = backward ? events[events.size() - 1 - i] : events[i];
      if (e.time > length) continue;
      // At a ping-pong turn the event there already fired at the end of the previous pass.
      if (pingPong && pass > 0 && e.time == (backward ? length : 0.0f)) continue;
      // Places the event on the running time. With length 2 and an event at 0.5, ping-pong pass 1
      // meets it at 2 + 2 - 0.5 = 3.5.
      const float at = backward ? passStart + length - e.time : passStart + e.time;
      if (inRange(at)) fire(e);
    }
  }
}

// Folds the running time into the clip, including negative times. At length 2, time 5 gives 1 in a
// loop, and -0.5 gives 1.5. In ping-pong a full cycle is 4 long, so time 3 lies on the way back
// and gives 4 - 3 = 1.
float Animation::localTime(const AnimationState& s) const {
  const float length = s.length();
  if (length <= 0.0f) return 0.0f;
  switch (effectiveWrap(s)) {
    case WrapMode::Loop: {
      const float t = std::fmod(s.time, length);
      return t < 0.0f ? t + length : t;
    }
    case WrapMode::PingPong: {
      float t = std::fmod(s.time, 2.0f * length);
      if (t < 0.0f) t += 2.0f * length;
      return t <= length ? t : 2.0f * length - t;
    }
    default:
      return std::clamp(s.time, 0.0f, length);
  }
}

void Animation::sample() {
  std::vector<Blend>& blends = blends_;
  blends.clear();
  // The reference returned points into the vector and may be invalidated by the next call, so each
  // is finished with before another is asked for.
  const auto blendFor = [&blends](Transform* part, TrackProperty property) -> Blend& {
    for (Blend& b : blends) {
      if (b.part == part && b.property == property) return b;
    }
    return blends.emplace_back(Blend{part, property});
  };
  for (const auto& s : states_) {
    // Skipping weight 0 also guarantees that each blend has a weight above 0 for the divisions
    // below.
    if (!s->enabled || s->weight <= 0.0f) continue;
    const float t = localTime(*s);
    const float w = s->weight;
    const auto& tracks = s->clip().tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      const AnimationTrack& track = tracks[i];
      Transform* target = trackPart(*s, i);
      if (target == nullptr) continue;
      // Euler and quaternion tracks share one blend per part; kept apart, the later write would
      // overwrite the earlier.
      const bool rotation = track.isRotation() || track.property() == TrackProperty::LocalEulerAngles;
      Blend& blend = blendFor(target, rotation ? TrackProperty::LocalRotation : track.property());
      if (rotation) {
        glm::quat q = track.sampleRotation(t);
        // q and -q are the same rotation, but summed with opposite signs they would cancel instead
        // of blending.
        if (blend.weight > 0.0f && glm::dot(blend.rotation, q) < 0.0f) q = -q;  // same hemisphere
        blend.rotation = blend.rotation + q * w;
      } else {
        blend.vector += track.sampleVector(t) * w;
      }
      blend.weight += w;
    }
  }
  // Dividing by the summed weight makes this an average: positions 0 and 10 at weights 0.75 and
  // 0.25 give 2.5. A lone clip at weight 0.3 therefore shows its full pose, not 30 percent of it.
  for (const Blend& b : blends) {
    switch (b.property) {
      case TrackProperty::LocalPosition:
        b.part->setLocalPosition(b.vector / b.weight);
        break;
      case TrackProperty::LocalScale:
        b.part->setLocalScale(b.vector / b.weight);
        break;
      default:
        b.part->setLocalRotation(b.rotation);
        break;  // normalised by the transform
    }
  }
}

void Animation::finishOncePasses() {
  for (auto& s : states_) {
    if (s->finishing_) stopState(*s);
  }
}

void Animation::startNextQueued() {
  // Runs on only while nothing has started: a name without a state is dropped and the next is
  // tried. The clip started here first shows its pose in the next step.
  while (!queue_.empty() && !anyStatePlaying()) {
    const std::string next = queue_.front().name;
    queue_.pop_front();
    if (AnimationState* s = state(next)) {
      startState(*s, true);
      s->weight = 1.0f;
      s->fadeRate_ = 0.0f;
    }
  }
}

void Animation::dispatch(const std::vector<FiredEvent>& fired) {
  if (fired.empty()) return;
  // Handlers may add, remove or destroy components; hold them weakly.
  std::vector<Ref<Behaviour>> receivers;
  // Receivers are listed once, before the first event, so a behaviour added by a handler hears
  // nothing until a later step. Each event reaches all receivers before the next is sent.
  for (Behaviour* b : sceneObject().getComponents<Behaviour>()) receivers.emplace_back(b);
  for (const FiredEvent& event : fired) {
    for (const Ref<Behaviour>& receiver : receivers) {
      if (Behaviour* b = receiver.get()) b->onAnimationEvent(event.function, event.argument);
    }
  }
}

Transform* Animation::trackPart(AnimationState& s, std::size_t track) {
  auto& parts = s.trackParts_;
  if (parts.size() != s.clip().tracks().size()) parts.assign(s.clip().tracks().size(), Ref<SceneObject>());
  Transform& root = transform();
  // The cached part is used only while it still exists below this object; one destroyed or moved
  // elsewhere is looked up again by name.
  if (SceneObject* cached = parts[track].get(); cached != nullptr && cached->transform().isChildOf(root)) {
    return &cached->transform();
  }
  Transform* found = part(s.clip().tracks()[track].part());
  // A miss is not cached, so a part that is added later is found on a following step.
  if (found != nullptr) parts[track] = Ref<SceneObject>(found->sceneObject());
  return found;
}

Transform* Animation::part(const std::string& partName) {
  Transform& root = transform();
  if (partName.empty()) return &root;
  // A name with a slash is handed to root.find as a path; a plain name is searched for at any
  // depth.
  Transform* found = partName.find('/') != std::string::npos ? root.find(partName) : findDescendant(root, partName);
  // The prefix keeps part misses apart from clip misses, so a clip and a part both called Arm each
  // get their own log entry.
  if (found == nullptr && reported_.insert("part " + partName).second) {
    Log::error("Animation on \"" + name() + "\": no part named \"" + partName + "\" below it");
  }
  return found;
}

}  // namespace gm
