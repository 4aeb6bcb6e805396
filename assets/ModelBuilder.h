#pragma once
#include <string>

#include "assets/ModelKind.h"

namespace gm {

class SceneObject;
class Transform;

// Builds a model of primitives in the running engine's scene: a root object
// carrying a legacy Animation with the kind's clips (its idle clip playing),
// and under it the named parts ("body", "head", "leg_front_left", "arm_right",
// "tail", ...) as pivot objects with a mesh child each ("head_mesh"), and a
// soft dark disc on the ground under the footprint (kShadowName).
class ModelBuilder {
 public:
  static constexpr const char* kShadowName = "shadow";

  // name empty: the kind's name.
  static SceneObject& build(ModelKind kind, Transform* parent = nullptr, const std::string& name = {});
  // The same without an Animation: for templates that add their own.
  static SceneObject& buildStill(ModelKind kind, Transform* parent = nullptr, const std::string& name = {});
  // Gives an object the game already made (with its colliders, tags, scripts)
  // the kind's parts, on the object's layer, and an Animation with the clips.
  static void dress(SceneObject& object, ModelKind kind, bool withAnimation = true);
};

}  // namespace gm
