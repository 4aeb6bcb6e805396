#pragma once

namespace gm {

class Transform;

// Told whenever a watched transform's world pose may have changed: when it
// or an ancestor is moved, turned, scaled or reparented. The physics world
// watches the transforms of its colliders and bodies, so it pushes to Bullet
// only what moved instead of checking every collider each step.
class TransformWatch {
 public:
  virtual void transformMoved(Transform& transform) = 0;

 protected:
  ~TransformWatch() = default;
};

}  // namespace gm
