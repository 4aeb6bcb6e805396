#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/animation/Tween.h"

namespace gm {

// Owns the tweens of one engine and advances them each frame.
class TweenRunner {
 public:
  TweenHandle start(TweenKind kind, SceneObject& object, const TweenVector& target, float alpha,
                    const TweenSettings& settings);
  void advance(float scaledSeconds, float realSeconds);

  void stop(TweenHandle handle);
  void stop(const SceneObject& object);
  void stop(const SceneObject& object, TweenKind kind);
  void stopAll();
  bool isRunning(TweenHandle handle) const;
  int count(const SceneObject& object) const;
  int size() const;

 private:
  void resolveConflicts(Tween& starting);
  void mergeAdded();

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> added_;  // started during a step; join after it
  std::uint64_t nextId_ = 1;
  bool advancing_ = false;
};

}  // namespace gm
