/*
 * Builds the 3D backdrop shown behind menus: a flat ground, seven simple trees and a perspective
 * camera looking at them. The three public builders create their objects straight in the given
 * scene and keep no state, so none depends on another having run, but a second call adds a second
 * set.
 */
#include "scenes/rampage/MenuWorld.h"

#include <array>

#include "assets/organic/GroundMesh.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/rampage/MenuHud.h"

namespace {

// `at` is a world position while `size` is a scale relative to the parent, so the parent should
// stay unmoved and unscaled for the two to agree.
void mesh(gm::Scene& scene, const char* name, gm::Transform& parent, glm::vec3 at, glm::vec3 size, gm::Color color,
          gm::PrimitiveMesh shape) {
  gm::SceneObject& object = scene.createObject(name, &parent);
  object.transform().setPosition(at);
  object.transform().setLocalScale(size);
  object.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& renderer) {
    renderer.mesh = shape;
    renderer.color = color;
  });
}

}  // namespace

// The slab is centred half its thickness below zero, which puts its top at y = 0, the height the
// trees are placed from.
gm::SceneObject& MenuWorld::ground(gm::Scene& scene, gm::Color color) {
  gm::SceneObject& object = scene.createObject("Ground");
  object.transform().setPosition(glm::vec3(0.0f, -0.05f, 0.0f));
  object.transform().setLocalScale(glm::vec3(80.0f, 0.1f, 80.0f));
  object.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& renderer) {
    renderer.mesh = gm::PrimitiveMesh::Box;
    renderer.color = color;
  });
  gm::GroundMesh::lay(object);  // grass and dirt, as in play
  return object;
}

void MenuWorld::trees(gm::Scene& scene) {
  constexpr std::array<glm::vec3, 7> kTrees{glm::vec3(-7, 0, 9), glm::vec3(-3, 0, 14), glm::vec3(4, 0, 12),
                                            glm::vec3(9, 0, 8),  glm::vec3(12, 0, 16), glm::vec3(-11, 0, 15),
                                            glm::vec3(0, 0, 20)};
  gm::SceneObject& group = scene.createObject("Trees");
  for (std::size_t i = 0; i < kTrees.size(); ++i) {
    const glm::vec3 at = kTrees[i];
    // Sizes cycle through 1.0, 1.2 and 1.4. Heights and scales share the factor, so proportions
    // hold: tree 5 gets 1.4, its trunk centred at y = 2.1 and its crown at 6.16.
    const float size = 1.0f + 0.2f * static_cast<float>(i % 3);
    mesh(scene, "Trunk", group.transform(), at + glm::vec3(0, 1.5f * size, 0), glm::vec3(0.5f, 1.5f, 0.5f) * size,
         gm::Color(0.42f, 0.28f, 0.15f), gm::PrimitiveMesh::Cylinder);
    mesh(scene, "Crown", group.transform(), at + glm::vec3(0, 4.4f * size, 0), glm::vec3(3.0f, 1.7f, 3.0f) * size,
         gm::Color(0.13f, 0.4f, 0.17f), gm::PrimitiveMesh::Cone);
  }
}

gm::Camera& MenuWorld::camera(gm::Scene& scene, glm::vec3 at, glm::vec3 lookAt) {
  gm::SceneObject& object = scene.createObject("Main Camera");
  object.setTag("MainCamera");
  object.transform().setPosition(at);
  // Needs the position set first, since the direction is taken from there.
  object.transform().lookAt(lookAt);
  object.addComponent<gm::AudioSource>([](gm::AudioSource& source) { source.playOnAwake = false; });
  object.addComponent<gm::AudioListener>();
  return object.addComponent<gm::Camera>([](gm::Camera& camera) {
    camera.fieldOfView = 50.0f;
    camera.leastAspect = MenuHud::kLeastAspect;  // the set as wide as the HUD over it
    camera.clearFlags = gm::CameraClearFlags::SolidColor;
    camera.backgroundColor = gm::Color(0.55f, 0.75f, 0.92f);
    // Draws every layer except kUI, keeping objects on that layer out of this view.
    camera.cullingMask = ~static_cast<std::uint32_t>(gm::Layers::maskOf(gm::Layers::kUI));
  });
}
