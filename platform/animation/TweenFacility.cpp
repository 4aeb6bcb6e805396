/*
 * Static entry points that pass tween requests to the current engine's TweenRunner. The moveTo,
 * scaleTo, rotateTo and fadeTo calls all go through one of the two begin() overloads, the
 * key/value one first reading its arguments and then calling the other. No state is kept here:
 * runner() looks the TweenRunner up on each call, and when there is none, starts return an empty
 * handle, stops do nothing and queries answer false or 0.
 */
#include "platform/animation/TweenFacility.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace gm {
namespace {

// Null when no engine runs or it has no AnimationSystem; each case is logged, also when the call
// was only a stop or a query.
TweenRunner* runner() {
  if (!Engine::hasCurrent()) {
    Log::error("TweenFacility: no engine is running; tween ignored");
    return nullptr;
  }
  auto* system = Engine::current().findSystem<AnimationSystem>();
  if (system == nullptr) {
    Log::error("TweenFacility: the engine has no animation system (install the runtime systems); tween ignored");
    return nullptr;
  }
  return &system->tweens();
}

TweenHandle begin(TweenKind kind, SceneObject& object, const TweenVector& target, float alpha,
                  const TweenSettings& settings) {
  // A destroyed object is turned away before the runner is looked up, and the caller gets a handle
  // with id 0.
  if (object.isDestroyed()) return {};
  TweenRunner* tweens = runner();
  return tweens != nullptr ? tweens->start(kind, object, target, alpha, settings) : TweenHandle{};
}

TweenHandle begin(TweenKind kind, SceneObject& object, const TweenArgs& args) {
  // The arguments are read before the object is checked, so mistakes in them are logged even for a
  // destroyed object.
  const TweenSettings settings = args.settings();
  const float alpha = kind == TweenKind::Fade ? args.alpha() : 0.0f;
  return begin(kind, object, args.target(kind), alpha, settings);
}

}  // namespace

TweenHandle TweenFacility::moveTo(SceneObject& object, const TweenArgs& args) {
  return begin(TweenKind::Move, object, args);
}

TweenHandle TweenFacility::moveTo(SceneObject& object, const TweenVector& position, const TweenSettings& settings) {
  return begin(TweenKind::Move, object, position, 0.0f, settings);
}

TweenHandle TweenFacility::scaleTo(SceneObject& object, const TweenArgs& args) {
  return begin(TweenKind::Scale, object, args);
}

TweenHandle TweenFacility::scaleTo(SceneObject& object, const TweenVector& scale, const TweenSettings& settings) {
  return begin(TweenKind::Scale, object, scale, 0.0f, settings);
}

TweenHandle TweenFacility::rotateTo(SceneObject& object, const TweenArgs& args) {
  return begin(TweenKind::Rotate, object, args);
}

TweenHandle TweenFacility::rotateTo(SceneObject& object, const TweenVector& eulerAngles,
                                    const TweenSettings& settings) {
  return begin(TweenKind::Rotate, object, eulerAngles, 0.0f, settings);
}

TweenHandle TweenFacility::fadeTo(SceneObject& object, const TweenArgs& args) {
  return begin(TweenKind::Fade, object, args);
}

TweenHandle TweenFacility::fadeTo(SceneObject& object, float alpha, const TweenSettings& settings) {
  // An empty vector leaves every axis unset; a fade carries its goal in alpha.
  return begin(TweenKind::Fade, object, TweenVector{}, alpha, settings);
}

void TweenFacility::stop(TweenHandle handle) {
  if (TweenRunner* tweens = runner()) tweens->stop(handle);
}

void TweenFacility::stop(SceneObject& object) {
  if (TweenRunner* tweens = runner()) tweens->stop(object);
}

void TweenFacility::stop(SceneObject& object, TweenKind kind) {
  if (TweenRunner* tweens = runner()) tweens->stop(object, kind);
}

void TweenFacility::stopAll() {
  if (TweenRunner* tweens = runner()) tweens->stopAll();
}

bool TweenFacility::isRunning(TweenHandle handle) {
  TweenRunner* tweens = runner();
  return tweens != nullptr && tweens->isRunning(handle);
}

int TweenFacility::count(const SceneObject& object) {
  TweenRunner* tweens = runner();
  return tweens != nullptr ? tweens->count(object) : 0;
}

}  // namespace gm
