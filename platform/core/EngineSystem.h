#pragma once

namespace gm {

class Engine;

// A subsystem the frame loop drives (physics, animation, tweens, rendering,
// audio). Hooks run in the order the systems were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After input is read, before the physics steps.
  virtual void beginFrame(Engine& engine) { (void)engine; }
  // One fixed step of scaled time; collect contacts and dispatch them after.
  virtual void physicsStep(Engine& engine, float step) {
    (void)engine;
    (void)step;
  }
  // After the late-frame callbacks: tweens and animation advance.
  virtual void animate(Engine& engine, float scaledDelta, float realDelta) {
    (void)engine;
    (void)scaledDelta;
    (void)realDelta;
  }
  // Draw (or record) the frame, then the immediate-mode GUI pass.
  virtual void render(Engine& engine) { (void)engine; }
  // Once every pending destroy and scene load of the frame is done.
  virtual void endFrame(Engine& engine) { (void)engine; }
};

}  // namespace gm
