/*
 * Lays out the static level: ground, a pool of shallow water, breakable obstacles and trees.
 * Nearly everything solid goes through one helper that makes a coloured, scaled primitive with a
 * box collider. Obstacles add a tag and breakable behaviour to it and sit under a parent whose tag
 * tells their kind, while trees stay plain solid blocks with a crown on top. Heights are measured
 * from y = 0, the top of the ground.
 */
#include <array>
#include <cmath>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "assets/organic/GroundMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/rampage/GamePlaySceneParts.h"

namespace {

// The centre is a world position but the size is a local scale, so the size comes out as given
// only under an unscaled parent. The parents used here are left unscaled for that reason.
gm::SceneObject& block(gm::Scene& scene, const std::string& name, gm::Transform* parent, glm::vec3 centre,
                       glm::vec3 size, gm::Color color, gm::PrimitiveMesh mesh = gm::PrimitiveMesh::Box) {
  gm::SceneObject& object = scene.createObject(name, parent);
  object.transform().setPosition(centre);
  object.transform().setLocalScale(size);
  object.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& renderer) {
    renderer.mesh = mesh;
    renderer.color = color;
  });
  // The collider gets no size of its own and takes its extent from the object's scale. It is a box
  // even when the mesh is a cylinder, as for tree trunks.
  object.addComponent<gm::BoxCollider>();
  return object;
}

// A parent tagged by kind ("Poles", "Fence", "Vehicals") holding obstacles tagged "Hurdle".
gm::SceneObject& group(gm::Scene& scene, const std::string& name, const std::string& tag) {
  // The group stays at the origin with no mesh or collider; it only carries the tag and holds the
  // children.
  gm::SceneObject& object = scene.createObject(name);
  object.setTag(tag);
  return object;
}

// Takes the point on the ground where the obstacle stands, unlike block, which takes the centre. A
// pole 4 high with its base at y = 0 is therefore centred at y = 2.
gm::SceneObject& hurdle(gm::Scene& scene, const std::string& name, gm::SceneObject& parent, glm::vec3 base,
                        glm::vec3 size, gm::Color color) {
  gm::SceneObject& object =
      block(scene, name, &parent.transform(), base + glm::vec3(0.0f, size.y * 0.5f, 0.0f), size, color);
  object.setTag("Hurdle");
  makeBreakable(scene, object, size, color);
  return object;
}

// A tree of a trunk the gorilla bumps into and a crown it passes under.
void tree(gm::Scene& scene, gm::Transform& parent, glm::vec2 at, float size) {
  gm::SceneObject& object = scene.createObject("Tree", &parent);
  object.transform().setPosition(glm::vec3(at.x, 0.0f, at.y));
  const int layer = gm::Layers::layerFromName("Trees");
  // The trunk is made with block and not hurdle, so it stops the gorilla but has no "Hurdle" tag
  // and does not break. Its centre height grows with size, which keeps the foot on the ground: at
  // size 1.2 it is 3.6 high and centred at 1.8.
  gm::SceneObject& trunk =
      block(scene, "Trunk", &object.transform(), glm::vec3(at.x, 1.5f * size, at.y), glm::vec3(0.6f, 3.0f, 0.6f) * size,
            gm::Color(0.42f, 0.28f, 0.15f), gm::PrimitiveMesh::Cylinder);
  // Built without block because block would add a collider, and the crown must not stop anything.
  gm::SceneObject& crown = scene.createObject("Crown", &object.transform());
  crown.transform().setPosition(glm::vec3(at.x, 4.6f * size, at.y));
  crown.transform().setLocalScale(glm::vec3(3.4f, 3.6f, 3.4f) * size);
  crown.addComponent<gm::MeshRenderer>([](gm::MeshRenderer& renderer) {
    renderer.mesh = gm::PrimitiveMesh::Cone;
    renderer.color = gm::Color(0.13f, 0.4f, 0.17f);
  });
  // A negative number means there is no layer named "Trees"; the parts then keep the layer they
  // were created with.
  if (layer >= 0) {
    for (gm::SceneObject* part : {&object, &trunk, &crown}) part->setLayer(layer);
  }
}

// A ring of trees round the open ground, and a few groves away from the animals' paths.
void buildTrees(gm::Scene& scene) {
  gm::SceneObject& trees = scene.createObject("Trees");
  constexpr int kRing = 28;
  for (int i = 0; i < kRing; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kRing;
    // The term (i * 7) % 5 runs 0, 2, 4, 1, 3 and repeats, giving radii 62, 66.5, 71, 64.25 and
    // 68.75. The ring looks uneven but is the same in each run, as no random numbers are used.
    const float radius = 62.0f + 9.0f * static_cast<float>((i * 7) % 5) / 4.0f;
    // Sizes cycle through 1.0, 1.15 and 1.3.
    tree(scene, trees.transform(), radius * glm::vec2(std::cos(angle), std::sin(angle)),
         1.0f + 0.15f * static_cast<float>(i % 3));
  }
  constexpr std::array<glm::vec2, 6> kGroves{glm::vec2(-45, 0), glm::vec2(48, -15),  glm::vec2(-8, 55),
                                             glm::vec2(28, 58), glm::vec2(-48, -30), glm::vec2(40, -45)};
  // Each grove is a large tree with a smaller one beside it: (-45, 0) gets its second at (-41.5,
  // 2).
  for (const glm::vec2 grove : kGroves) {
    tree(scene, trees.transform(), grove, 1.2f);
    tree(scene, trees.transform(), grove + glm::vec2(3.5f, 2.0f), 0.9f);
  }
}

}  // namespace

void buildGamePlayLevel(gm::Scene& scene) {
  // One unit thick and centred at -0.5, so the top surface lies exactly at y = 0, where the other
  // objects stand.
  gm::SceneObject& ground = block(scene, "Ground", nullptr, glm::vec3(0.0f, -0.5f, 0.0f),
                                  glm::vec3(300.0f, 1.0f, 300.0f), gm::Color(0.36f, 0.55f, 0.25f));
  gm::GroundMesh::lay(ground);  // grass and dirt over the field
  // Shallow water the gorilla wades through: a trigger, so it slows the game without blocking.
  gm::SceneObject& water = block(scene, "Water", nullptr, glm::vec3(-22.0f, 0.03f, 8.0f),
                                 glm::vec3(14.0f, 0.06f, 14.0f), gm::Color(0.2f, 0.45f, 0.85f, 0.85f));
  water.setTag("water");
  // block always adds a solid collider, so it has to be turned into a trigger here.
  water.getComponent<gm::BoxCollider>()->setIsTrigger(true);

  gm::SceneObject& poles = group(scene, "Poles", "Poles");
  for (int i = 0; i < 4; ++i) {
    // The poles stand in a row at x = 7, with z at 6, 11, 16 and 21.
    hurdle(scene, "Pole", poles, glm::vec3(7.0f, 0.0f, 6.0f + 5.0f * static_cast<float>(i)),
           glm::vec3(0.4f, 4.0f, 0.4f), gm::Color(0.55f, 0.4f, 0.25f));
  }
  // The box sits under the "Poles" parent, so code that goes by the parent's tag counts it as one
  // of the poles.
  hurdle(scene, "Coffin_Box", poles, glm::vec3(-6.0f, 0.0f, 12.0f), glm::vec3(1.0f, 0.8f, 2.2f),
         gm::Color(0.45f, 0.3f, 0.15f));

  gm::SceneObject& fence = group(scene, "Fence", "Fence");
  for (int i = 0; i < 5; ++i) {
    // The spacing equals the part's width of 2, so the five parts join without gaps from x = -11
    // to -1. Change both together.
    hurdle(scene, "FencePart", fence, glm::vec3(-10.0f + 2.0f * static_cast<float>(i), 0.0f, -8.0f),
           glm::vec3(2.0f, 1.2f, 0.2f), gm::Color(0.85f, 0.85f, 0.8f));
  }

  gm::SceneObject& vehicles = group(scene, "Vehicals", "Vehicals");
  hurdle(scene, "Car", vehicles, glm::vec3(12.0f, 0.0f, -6.0f), glm::vec3(2.0f, 1.5f, 4.0f),
         gm::Color(0.8f, 0.15f, 0.15f));
  // Grouped with the car, so its parent's tag is "Vehicals" as well.
  hurdle(scene, "Crate", vehicles, glm::vec3(-12.0f, 0.0f, 24.0f), glm::vec3(1.2f, 1.2f, 1.2f),
         gm::Color(0.7f, 0.55f, 0.3f));
  buildTrees(scene);
}
