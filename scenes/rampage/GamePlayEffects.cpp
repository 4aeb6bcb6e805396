#include <algorithm>
#include <array>
#include <string>

#include "assets/organic/OrganicModels.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/BreakableProp.h"
#include "rampage/CameraShake.h"
#include "rampage/HitBurst.h"
#include "rampage/HitFlash.h"
#include "scenes/rampage/GamePlaySceneParts.h"

using namespace rampage;

namespace {

constexpr float kParkDepth = 20.0f;  // how far below the ground waiting pieces sleep
constexpr float kParkStep = 3.0f;    // between the pieces of one prop, taller than any piece

gm::MeshRenderer& bit(gm::Scene& scene, gm::Transform& parent, const char* name, gm::PrimitiveMesh mesh,
                      glm::vec3 scale, gm::Color color) {
  gm::SceneObject& object = scene.createObject(name, &parent);
  object.transform().setLocalScale(scale);
  gm::MeshRenderer& renderer = object.addComponent<gm::MeshRenderer>([&](gm::MeshRenderer& r) {
    r.mesh = mesh;
    r.color = color;
  });
  renderer.setEnabled(false);  // drawn only while in use
  return renderer;
}

// The two longest of a box's axes, longest first.
std::array<int, 2> longestAxes(const glm::vec3& size) {
  std::array<int, 3> axes{0, 1, 2};
  std::sort(axes.begin(), axes.end(), [&](int a, int b) { return size[a] > size[b]; });
  return {axes[0], axes[1]};
}

gm::SceneObject& piece(gm::Scene& scene, glm::vec3 parkedAt, glm::vec3 size, gm::Color color,
                       gm::Ref<gm::MeshRenderer>& mesh) {
  gm::SceneObject& object = scene.createObject("PropPiece");
  object.setLayer(gm::Layers::kIgnoreRaycast);  // no ground probe or camera ray stops at a piece
  object.transform().setPosition(parkedAt);
  // A little smaller than it looks, so the pieces of a prop do not start out pressed together.
  object.addComponent<gm::BoxCollider>([&](gm::BoxCollider& box) { box.setSize(size * 0.9f); });
  object.addComponent<gm::Rigidbody>([](gm::Rigidbody& body) {
    body.setUseGravity(false);
    body.setDrag(0.3f);
    body.setAngularDrag(0.8f);
  });
  gm::MeshRenderer& renderer = bit(scene, object.transform(), "PropPieceMesh", gm::PrimitiveMesh::Box, size, color);
  renderer.sceneObject().setLayer(gm::Layers::kIgnoreRaycast);
  mesh = renderer;
  return object;
}

}  // namespace

void makeBreakable(gm::Scene& scene, gm::SceneObject& prop, glm::vec3 size, gm::Color color) {
  // Plain locals, not a structured binding: the browser's compiler cannot capture those.
  const auto axes = longestAxes(size);
  const int first = axes[0];
  const int second = axes[1];
  glm::vec3 pieceSize = size;
  pieceSize[first] *= 0.5f;
  pieceSize[second] *= 0.5f;
  const glm::vec3 base = prop.transform().position() - glm::vec3(0.0f, kParkDepth, 0.0f);
  prop.addComponent<BreakableProp>([&](BreakableProp& breakable) {
    for (std::size_t i = 0; i < BreakableProp::kPieces; ++i) {
      BreakableProp::Piece& p = breakable.pieces[i];
      p.offset = glm::vec3(0.0f);  // in the prop's unit box: a quarter each
      p.offset[first] = (i % 2 == 0) ? -0.25f : 0.25f;
      p.offset[second] = (i / 2 == 0) ? -0.25f : 0.25f;
      const glm::vec3 parkedAt = base - glm::vec3(0.0f, kParkStep * static_cast<float>(i), 0.0f);
      p.body = piece(scene, parkedAt, pieceSize, color, p.mesh).getComponent<gm::Rigidbody>();
    }
    breakable.burstSize = std::clamp(size[first], 0.8f, 2.5f);
  });
}

void buildGamePlayEffects(gm::Scene& scene, const GamePlaySceneParts& parts) {
  for (const gm::Ref<gm::Camera>* camera : {&parts.mainCamera, &parts.closeUpCamera}) {
    if (*camera) (*camera)->sceneObject().addComponent<CameraShake>();
  }
  gm::SceneObject& effects = scene.createObject("HitEffects");
  effects.addComponent<HitFlash>();
  effects.addComponent<HitBurst>([&](HitBurst& burst) {
    for (auto& splinter : burst.splinters) {
      splinter = bit(scene, effects.transform(), "Splinter", gm::PrimitiveMesh::Box, glm::vec3(0.07f, 0.07f, 0.4f),
                     gm::Color::white());
    }
    for (auto& puff : burst.dust) {
      gm::MeshRenderer& ball = bit(scene, effects.transform(), "HitDust", gm::PrimitiveMesh::Sphere, glm::vec3(0.9f),
                                   gm::Color(0.78f, 0.7f, 0.55f, 0.55f));
      ball.shape = gm::puffMesh();
      puff = ball;
    }
  });
}
