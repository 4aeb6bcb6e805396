#include "platform/core/RuntimeSystems.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceFrameSystem.h"

namespace gm {

void installRuntimeSystems(Engine& engine) {
  (void)engine;
  // Each subsystem adds itself here, one line each, in frame-hook order:
  // physics, animation, tweens, audio, rendering.
  engine.addSystem<PreferenceFrameSystem>();
}

}  // namespace gm
