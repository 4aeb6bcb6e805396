/*
 * Gives game code static access to the current engine's clock; each call looks the engine up
 * again, so nothing is cached here.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace gm {
namespace {
TimeState& state() { return Engine::current().time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = state();
  return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
float Time::timeScale() { return state().timeScale; }
// A negative scale is stored as 0.
void Time::setTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(state().scaledTime); }
float Time::timeSinceLevelLoad() {
  const TimeState& t = state();
  // Subtracted as doubles and narrowed last, so a short interval keeps its precision when the
  // running total is large.
  return static_cast<float>(t.scaledTime - t.sceneLoadScaledTime);
}
float Time::realtimeSinceStartup() { return static_cast<float>(state().realTime); }
int Time::frameCount() { return state().frameCount; }

}  // namespace gm
