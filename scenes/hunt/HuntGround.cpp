/*
 * Lays out the hunting field from primitive shapes: a flat ground, a pool, a ring of trees with
 * groves inside it, and scattered rocks. Each piece is made by one helper that gives it a mesh and
 * a colour but no collider; the callers add colliders to the ground, trunks and rocks, so tree
 * crowns and water do not block. Positions and sizes come from fixed tables and index arithmetic,
 * not from chance, so the layout is the same each time.
 */
#include <array>
#include <cmath>
#include <string>

#include "assets/organic/GroundMesh.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/hunt/HuntSceneParts.h"

namespace {

gm::SceneObject& shape(gm::Scene& scene, const std::string& name, gm::Transform* parent, glm::vec3 centre,
                       glm::vec3 size, gm::Color color, gm::PrimitiveMesh mesh) {
  gm::SceneObject& object = scene.createObject(name, parent);
  // The centre is a world position even when there is a parent, while the size is a local scale,
  // so parents must stay unscaled for sizes to come out as given.
  object.transform().setPosition(centre);
  object.transform().setLocalScale(size);
  object.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& renderer) {
    renderer.mesh = mesh;
    renderer.color = color;
  });
  return object;
}

void tree(gm::Scene& scene, gm::Transform& parent, glm::vec2 at, float size) {
  gm::SceneObject& object = scene.createObject("Tree", &parent);
  object.transform().setPosition(glm::vec3(at.x, 0.0f, at.y));
  // At size 1 the trunk is 3 tall and centred at 1.5, so it stands on the ground at 0. The crown
  // spans 2.8 to 6.4 and overlaps the trunk's top by 0.2, which leaves no gap.
  shape(scene, "Trunk", &object.transform(), glm::vec3(at.x, 1.5f * size, at.y), glm::vec3(0.6f, 3.0f, 0.6f) * size,
        gm::Color(0.42f, 0.28f, 0.15f), gm::PrimitiveMesh::Cylinder)
      .addComponent<gm::BoxCollider>();
  shape(scene, "Crown", &object.transform(), glm::vec3(at.x, 4.6f * size, at.y), glm::vec3(3.2f, 3.6f, 3.2f) * size,
        gm::Color(0.16f, 0.42f, 0.18f), gm::PrimitiveMesh::Cone);
}

// Trees ring the ground; a few groves stand between the herds' rings.
void buildTrees(gm::Scene& scene) {
  gm::SceneObject& trees = scene.createObject("Trees");
  constexpr int kRing = 30;
  for (int i = 0; i < kRing; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kRing;
    // Multiplying by 7 modulo 5 shuffles the steps, so the ring looks uneven: trees 0 to 4 get
    // radii 72, 75, 78, 73.5 and 76.5, and then the pattern repeats.
    const float radius = 72.0f + 6.0f * static_cast<float>((i * 7) % 5) / 4.0f;
    // The ring shares the ground's centre at z 20, and its largest radius of 78 stays inside the
    // ground's half width of 90.
    tree(scene, trees.transform(), radius * glm::vec2(std::cos(angle), std::sin(angle)) + glm::vec2(0.0f, 20.0f),
         1.0f + 0.15f * static_cast<float>(i % 3));
  }
  constexpr std::array<glm::vec2, 6> kGroves{glm::vec2(-12, 34), glm::vec2(13, 30),   glm::vec2(-40, 26),
                                             glm::vec2(40, 28),  glm::vec2(-14, -12), glm::vec2(16, -14)};
  for (const glm::vec2 grove : kGroves) {
    // Each grove is a pair, a larger tree and a smaller one beside it: the grove at (-12, 34) has
    // its second tree at (-9, 36.5).
    tree(scene, trees.transform(), grove, 1.2f);
    tree(scene, trees.transform(), grove + glm::vec2(3.0f, 2.5f), 0.9f);
  }
}

void buildRocks(gm::Scene& scene) {
  gm::SceneObject& rocks = scene.createObject("Rocks");
  constexpr std::array<glm::vec3, 7> kRocks{glm::vec3(-8, 0, 8),  glm::vec3(9, 0, 9),   glm::vec3(-30, 0, 30),
                                            glm::vec3(30, 0, 32), glm::vec3(-6, 0, 60), glm::vec3(44, 0, 6),
                                            glm::vec3(-46, 0, 2)};
  int index = 0;
  for (const glm::vec3 at : kRocks) {
    // Sizes cycle through 1.0, 1.35 and 1.7, so the seventh rock is back at 1.0.
    const float size = 1.0f + 0.35f * static_cast<float>(index++ % 3);
    // A rock's half height is 0.55 of its size but it is raised by only 0.4, so the lowest 0.15
    // sinks into the ground and it does not seem to balance on a point.
    gm::SceneObject& rock =
        shape(scene, "Rock", &rocks.transform(), at + glm::vec3(0.0f, 0.4f * size, 0.0f),
              glm::vec3(1.6f, 1.1f, 1.3f) * size, gm::Color(0.5f, 0.5f, 0.48f), gm::PrimitiveMesh::Sphere);
    rock.addComponent<gm::SphereCollider>([](gm::SphereCollider& s) { s.setRadius(0.5f); });
  }
}

}  // namespace

void buildHuntGround(gm::Scene& scene) {
  // One unit thick and centred at -0.5, so its top face lies at height 0, where the trees are
  // planted.
  gm::SceneObject& ground =
      shape(scene, "Ground", nullptr, glm::vec3(0.0f, -0.5f, 20.0f), glm::vec3(180.0f, 1.0f, 180.0f),
            gm::Color(0.45f, 0.58f, 0.27f), gm::PrimitiveMesh::Box);
  ground.addComponent<gm::BoxCollider>();
  gm::GroundMesh::lay(ground);  // grass and dirt over the field
  // A watering hole the hippos keep to: shallow, walked through.
  shape(scene, "Water", nullptr, glm::vec3(-36.0f, 0.02f, -12.0f), glm::vec3(16.0f, 0.04f, 12.0f),
        gm::Color(0.22f, 0.46f, 0.8f, 0.9f), gm::PrimitiveMesh::Cylinder);
  buildTrees(scene);
  buildRocks(scene);
}
