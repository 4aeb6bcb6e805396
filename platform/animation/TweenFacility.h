#pragma once
#include "platform/animation/TweenArgs.h"
#include "platform/animation/TweenHandle.h"
#include "platform/animation/TweenKind.h"
#include "platform/animation/TweenSettings.h"

namespace gm {

class SceneObject;

// Moves, scales, rotates and fades scene objects over time, in the running
// engine's animation system (after the late-frame callbacks).
//
// A tween ends with its object: once the object is destroyed the tween is
// dropped without calling onComplete. It pauses while its object is inactive.
// When a tween starts (after its delay) while another of the same kind runs
// on the same object, the newer one wins: the running one is dropped and the
// new one starts from the current value. A new tween identical to the running
// one (same target, time, ease, loop and space) is dropped instead, so
// restarting the same tween every frame lets the first one finish.
//
// Fades set the alpha of every renderer and UI graphic colour on the object
// and its children.
class TweenFacility {
 public:
  static TweenHandle moveTo(SceneObject& object, const TweenArgs& args);
  static TweenHandle moveTo(SceneObject& object, const TweenVector& position, const TweenSettings& settings = {});
  static TweenHandle scaleTo(SceneObject& object, const TweenArgs& args);
  static TweenHandle scaleTo(SceneObject& object, const TweenVector& scale, const TweenSettings& settings = {});
  // Euler angles in degrees; each axis turns the short way round.
  static TweenHandle rotateTo(SceneObject& object, const TweenArgs& args);
  static TweenHandle rotateTo(SceneObject& object, const TweenVector& eulerAngles, const TweenSettings& settings = {});
  static TweenHandle fadeTo(SceneObject& object, const TweenArgs& args);
  static TweenHandle fadeTo(SceneObject& object, float alpha, const TweenSettings& settings = {});

  static void stop(TweenHandle handle);
  static void stop(SceneObject& object);
  static void stop(SceneObject& object, TweenKind kind);
  static void stopAll();
  static bool isRunning(TweenHandle handle);
  // Tweens on the object, waiting out their delay or running.
  static int count(const SceneObject& object);
};

}  // namespace gm
