#include "platform/core/RuntimeSystems.h"

#include "platform/core/Engine.h"

namespace gm {

void installRuntimeSystems(Engine& engine) {
  (void)engine;
  // Each subsystem adds itself here, one line each, in frame-hook order:
  // physics, animation, tweens, audio, rendering.
}

}  // namespace gm
