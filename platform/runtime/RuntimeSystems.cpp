#include "platform/core/RuntimeSystems.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceFrameSystem.h"
#include "platform/render/RenderSystem.h"

namespace gm {

void installRuntimeSystems(Engine& engine) {
  // In frame-hook order: physics steps first, drawing last.
  engine.addSystem<PhysicsWorld>(engine);  // fixed steps, then contact and trigger reports
  engine.addSystem<AnimationSystem>();     // legacy clips, then tweens
  engine.addSystem<AudioSystem>();
  engine.addSystem<RenderSystem>();  // UI input before the frame; records and draws after it
  engine.addSystem<PreferenceFrameSystem>();
}

}  // namespace gm
