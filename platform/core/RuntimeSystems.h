#pragma once

namespace gm {

class Engine;

// Adds the runtime's subsystems (physics, animation, tweens, audio, rendering)
// to a new engine, in the order their frame hooks run. The engine's constructor
// calls it; platform/runtime, the floor above every system, defines it, so that
// core names none of them.
void installRuntimeSystems(Engine& engine);

}  // namespace gm
