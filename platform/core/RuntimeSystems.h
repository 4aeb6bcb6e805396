#pragma once

namespace gm {

class Engine;

// Adds the runtime's subsystems (physics, animation, tweens, audio, rendering)
// to a new engine, in the order their frame hooks run.
void installRuntimeSystems(Engine& engine);

}  // namespace gm
