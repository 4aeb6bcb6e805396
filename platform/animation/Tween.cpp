/*
 * Moves, scales, rotates or fades one object from its state at start() to a target. start() must
 * run once before the first advance(), because it reads the start values and works out the end.
 * advance() then turns elapsed seconds into progress, runs that through the ease curve and hands
 * the result to apply(), which writes to the transform or to the collected colours. The object is
 * used without a check, so the caller has to make sure it still exists.
 */
#include "platform/animation/Tween.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/ui/UiGraphic.h"

namespace gm {
namespace {

// The signed turn from one angle to another the short way round, in -180..180.
float shortestTurn(float from, float to) {
  // fmod keeps the sign of the difference, so both corrections are needed. From 350 to 10 the
  // remainder is -340, which becomes a turn of 20.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn < -180.0f) turn += 360.0f;
  return turn;
}

// The pointer leads into the component itself, so it is valid only while that component lives.
Color* colourOf(Component& component) {
  if (auto* renderer = dynamic_cast<Renderer*>(&component)) return &renderer->color;
  if (auto* graphic = dynamic_cast<UiGraphic*>(&component)) return &graphic->color;
  return nullptr;
}

}  // namespace

Tween::Tween(TweenHandle handle, TweenKind kind, SceneObject& object, TweenVector target, float alpha,
             TweenSettings settings)
    : handle_(handle),
      kind_(kind),
      object_(object),
      target_(target),
      targetAlpha_(alpha),
      settings_(std::move(settings)),
      delayLeft_(settings_.delay) {}

// The object is not compared, nor is progress, so callers must match the object themselves. Times
// and targets must be exactly equal.
bool Tween::sameCourseAs(const Tween& other) const {
  const TweenSettings& a = settings_;
  const TweenSettings& b = other.settings_;
  return kind_ == other.kind_ && target_ == other.target_ && targetAlpha_ == other.targetAlpha_ && a.time == b.time &&
         a.delay == b.delay && a.easeType == b.easeType && a.loopType == b.loopType && a.isLocal == b.isLocal &&
         a.ignoreTimeScale == b.ignoreTimeScale;
}

void Tween::waitOutDelay(float seconds) { delayLeft_ -= seconds; }

void Tween::start() {
  started_ = true;
  if (kind_ == TweenKind::Fade) {
    collectAlphaTargets();
    fromAlpha_ = currentAlpha();
    return;
  }
  from_ = currentVector();
  to_ = from_;
  const std::optional<float>* axes[3] = {&target_.x, &target_.y, &target_.z};
  for (int i = 0; i < 3; ++i) {
    if (!axes[i]->has_value()) continue;
    const float wanted = **axes[i];
    // The end may lie outside 0..360: from 350 to 10 it is 370, so the blend passes through 360
    // instead of turning back.
    to_[i] = kind_ == TweenKind::Rotate ? from_[i] + shortestTurn(from_[i], wanted) : wanted;
  }
}

bool Tween::advance(float seconds) {
  const float time = settings_.time;
  // Progress is a fraction of one pass; a time of 0 or less completes the pass in this call.
  progress_ = time > 0.0f ? progress_ + seconds / time : 1.0f;
  if (progress_ < 1.0f) {
    apply(ease(settings_.easeType, forward_ ? progress_ : 1.0f - progress_));
    return false;
  }
  switch (settings_.loopType) {
    case LoopType::None:
      apply(1.0f);
      finished_ = true;
      break;
    case LoopType::Loop:
      // The overshoot carries into the next pass, so looping keeps its pace: 0.9 + 0.25 = 1.15
      // continues at 0.15.
      progress_ = std::fmod(progress_, 1.0f);
      apply(ease(settings_.easeType, progress_));
      break;
    case LoopType::PingPong:
      forward_ = !forward_;
      progress_ = std::fmod(progress_, 1.0f);
      // On the way back the curve is read from its end, so 0.15 of the return samples it at 0.85
      // and retraces the same path.
      apply(ease(settings_.easeType, forward_ ? progress_ : 1.0f - progress_));
      break;
  }
  // True means a pass ended, which repeats for looping tweens; finished_ is set only for
  // LoopType::None.
  return true;
}

void Tween::apply(float curve) {
  if (kind_ == TweenKind::Fade) {
    // Back, elastic and spring curves leave 0..1, so the alpha can pass its target on the way.
    setAlpha(curve == 1.0f ? targetAlpha_ : fromAlpha_ + (targetAlpha_ - fromAlpha_) * curve);
    return;
  }
  // Only the axes the tween was given move; others stay free for other code.
  glm::vec3 value = currentVector();
  // The end lands exactly on the target, free of rounding.
  const glm::vec3 eased = curve == 1.0f ? to_ : from_ + (to_ - from_) * curve;
  if (target_.x) value.x = eased.x;
  if (target_.y) value.y = eased.y;
  if (target_.z) value.z = eased.z;
  setVector(value);
}

glm::vec3 Tween::currentVector() const {
  const Transform& t = object_->transform();
  switch (kind_) {
    case TweenKind::Move:
      return settings_.isLocal ? t.localPosition() : t.position();
    case TweenKind::Scale:
      // Scale has only a local form here, so isLocal makes no difference to it.
      return t.localScale();
    case TweenKind::Rotate:
      return settings_.isLocal ? t.localEulerAngles() : t.eulerAngles();
    case TweenKind::Fade:
      break;
  }
  return glm::vec3(0.0f);
}

void Tween::setVector(const glm::vec3& value) {
  Transform& t = object_->transform();
  switch (kind_) {
    case TweenKind::Move:
      settings_.isLocal ? t.setLocalPosition(value) : t.setPosition(value);
      break;
    case TweenKind::Scale:
      t.setLocalScale(value);
      break;
    case TweenKind::Rotate:
      settings_.isLocal ? t.setLocalEulerAngles(value) : t.setEulerAngles(value);
      break;
    case TweenKind::Fade:
      break;
  }
}

void Tween::collectAlphaTargets() {
  // Gathered once, so children added after the start are not faded. The list is appended to, not
  // cleared, and a second start would repeat its entries.
  for (Renderer* r : object_->getComponentsInChildren<Renderer>(true)) alphaTargets_.emplace_back(r);
  for (UiGraphic* g : object_->getComponentsInChildren<UiGraphic>(true)) alphaTargets_.emplace_back(g);
  if (alphaTargets_.empty()) {
    Log::debug("TweenFacility: \"" + object_->name() + "\" has no renderer or UI graphic to fade");
  }
}

// The first target still present stands for the whole group, and 1 is used when there is none.
float Tween::currentAlpha() const {
  for (const Ref<Component>& target : alphaTargets_) {
    if (Component* c = target.get()) {
      if (const Color* colour = colourOf(*c)) return colour->a;
    }
  }
  return 1.0f;
}

// Each target gets the same alpha, so parts that began with different values match from the first
// step. Targets that no longer resolve are skipped.
void Tween::setAlpha(float alpha) {
  for (const Ref<Component>& target : alphaTargets_) {
    if (Component* c = target.get()) {
      if (Color* colour = colourOf(*c)) colour->a = alpha;
    }
  }
}

}  // namespace gm
