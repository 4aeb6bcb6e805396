#include "ads/CPAnim.h"

#include "platform/animation/TweenFacility.h"

void CPAnim::rock() {
  gm::TweenSettings settings;
  settings.time = kSeconds;
  settings.easeType = gm::EaseType::Linear;
  settings.loopType = gm::LoopType::PingPong;
  settings.ignoreTimeScale = true;
  // The same tween again is dropped, so enabling and the first frame start it once.
  gm::TweenFacility::rotateTo(sceneObject(), gm::TweenVector(std::nullopt, std::nullopt, kAngle), settings);
}
