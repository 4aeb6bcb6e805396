#pragma once
#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Color.h"

namespace gm {
class Scene;
class SceneObject;
}  // namespace gm

// The small 3D sets behind the menus and the intro: ground, a few trees, the
// lit world camera tagged "MainCamera" with the scene's audio source.
class MenuWorld {
 public:
  MenuWorld() = delete;

  static gm::SceneObject& ground(gm::Scene& scene, gm::Color color);
  static void trees(gm::Scene& scene);
  static gm::Camera& camera(gm::Scene& scene, glm::vec3 at, glm::vec3 lookAt);
};
