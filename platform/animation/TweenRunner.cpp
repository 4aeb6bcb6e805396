/*
 * Holds the tweens and steps them with advance(): each waits out its delay, settles conflicts,
 * reads its start values and then moves. Stopping only marks a tween as finished; the marked ones
 * are erased after the loop. Tweens started during a step wait in added_ and join the list at its
 * end, so the stop and query methods look through both lists.
 */
#include "platform/animation/TweenRunner.h"

#include <algorithm>

namespace gm {

TweenHandle TweenRunner::start(TweenKind kind, SceneObject& object, const TweenVector& target, float alpha,
                               const TweenSettings& settings) {
  // Ids count up from 1, as 0 names no tween.
  const TweenHandle handle{nextId_++};
  auto tween = std::make_unique<Tween>(handle, kind, object, target, alpha, settings);
  (advancing_ ? added_ : tweens_).push_back(std::move(tween));
  return handle;
}

void TweenRunner::advance(float scaledSeconds, float realSeconds) {
  // While this is set, start() fills added_, so a callback that starts a tween neither grows
  // tweens_ under the loop nor has it advanced in the same step.
  advancing_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.finished()) continue;
    const SceneObject* object = tween.object();
    if (object == nullptr) {
      tween.finish();  // its object is gone: end quietly
      continue;
    }
    // An inactive object halts the delay as well as the motion.
    if (!object->activeInHierarchy()) continue;
    float seconds = tween.clockDelta(scaledSeconds, realSeconds);
    if (!tween.started()) {
      tween.waitOutDelay(seconds);
      if (!tween.delayOver()) continue;
      // Time past the delay goes into the first step: 0.1 seconds of delay and a frame of 0.25
      // leave 0.15.
      seconds = tween.delayOverrun();
      // Settled only now that the delay is over, so a waiting tween does not disturb the running
      // one; it may finish this tween as a duplicate.
      resolveConflicts(tween);
      if (tween.finished()) continue;
      tween.start();
    }
    if (tween.advance(seconds) && tween.settings().onComplete) {
      const auto onComplete = tween.settings().onComplete;  // the callback may stop this tween
      onComplete();
    }
  }
  advancing_ = false;
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished(); });
  mergeAdded();
}

void TweenRunner::resolveConflicts(Tween& starting) {
  for (const auto& other : tweens_) {
    if (other.get() == &starting || !other->started() || other->finished()) continue;
    if (other->kind() != starting.kind() || other->object() != starting.object()) continue;
    if (other->sameCourseAs(starting)) {
      starting.finish();
      return;
    }
    // The older tween ends without onComplete, and the new one then starts from the value it had
    // reached.
    other->finish();
  }
}

void TweenRunner::mergeAdded() {
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

void TweenRunner::stop(TweenHandle handle) {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) {
      if (t->handle() == handle) t->finish();
    }
  }
}

void TweenRunner::stop(const SceneObject& object) {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) {
      if (t->object() == &object) t->finish();
    }
  }
}

void TweenRunner::stop(const SceneObject& object, TweenKind kind) {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) {
      if (t->object() == &object && t->kind() == kind) t->finish();
    }
  }
}

void TweenRunner::stopAll() {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) t->finish();
  }
}

bool TweenRunner::isRunning(TweenHandle handle) const {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) {
      if (t->handle() == handle) return !t->finished() && t->object() != nullptr;
    }
  }
  return false;
}

int TweenRunner::count(const SceneObject& object) const {
  int n = 0;
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) n += !t->finished() && t->object() == &object ? 1 : 0;
  }
  return n;
}

int TweenRunner::size() const {
  int n = 0;
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) n += !t->finished() && t->object() != nullptr ? 1 : 0;
  }
  return n;
}

}  // namespace gm
