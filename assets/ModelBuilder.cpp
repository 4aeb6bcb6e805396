#include "assets/ModelBuilder.h"

#include <algorithm>
#include <map>

#include "assets/ModelClips.h"
#include "assets/ModelShape.h"
#include "assets/organic/OrganicModels.h"
#include "assets/organic/SoftDisc.h"
#include "platform/animation/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace gm {
namespace {

void addPart(const ModelPart& part, const std::shared_ptr<const ShapedMesh>& smooth, Transform& parent, int layer) {
  SceneObject& pivot = SceneObject::create(part.name, &parent);
  pivot.setLayer(layer);
  pivot.transform().setLocalPosition(part.pivot);
  SceneObject& mesh = SceneObject::create(part.name + "_mesh", &pivot.transform());
  mesh.setLayer(layer);
  mesh.transform().setLocalPosition(part.meshOffset);
  mesh.transform().setLocalEulerAngles(part.meshEuler);
  mesh.transform().setLocalScale(part.meshScale);
  mesh.addComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = part.mesh;  // still sizes the part's bounds, which the colliders are made from
    r.shape = smooth;
    r.color = part.color;
  });
}

// The footprint's box in the model's ground plane (x, z of the root's space).
struct Footprint {
  glm::vec2 lo{0.0f};
  glm::vec2 hi{0.0f};
};

Footprint footprintOf(const Transform& root) {
  // Starts inside out, so the first part's bounds replace both corners.
  Footprint box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  bool any = false;
  for (const MeshRenderer* part : root.sceneObject().getComponentsInChildren<MeshRenderer>(true)) {
    const Bounds b = part->boundsIn(root);
    box.lo = glm::min(box.lo, glm::vec2(b.min().x, b.min().z));
    box.hi = glm::max(box.hi, glm::vec2(b.max().x, b.max().z));
    any = true;
  }
  // A model without meshes gets a 0.6 by 0.6 square instead of the inverted box.
  if (!any) return {glm::vec2(-0.3f), glm::vec2(0.3f)};
  return box;
}

// One see-through flat disc just above the ground, an oval for long bodies,
// dark in the middle and fading out at its rim: one blended draw per model
// grounds it without a shadow pass.
void addShadow(Transform& root, int layer) {
  constexpr float kLift = 0.02f;       // clear of the ground's surface
  constexpr float kThickness = 0.01f;  // the unit cylinder is 2 high
  const Footprint box = footprintOf(root);
  const glm::vec2 centre = 0.5f * (box.lo + box.hi);
  const glm::vec2 size = glm::max(box.hi - box.lo, glm::vec2(0.4f)) * 0.95f;
  SceneObject& shadow = SceneObject::create(ModelBuilder::kShadowName, &root);
  shadow.setLayer(layer);
  shadow.transform().setLocalPosition(glm::vec3(centre.x, kLift, centre.y));
  shadow.transform().setLocalScale(glm::vec3(size.x, kThickness * 0.5f, size.y));
  shadow.addComponent<MeshRenderer>([](MeshRenderer& r) {
    r.mesh = PrimitiveMesh::Cylinder;
    r.shape = SoftDisc::shared();
    r.color = Color(0.0f, 0.0f, 0.0f, 0.45f);  // at its middle
  });
}

}  // namespace

void ModelBuilder::dress(SceneObject& object, ModelKind kind, bool withAnimation) {
  // Cameras cull the parts together first: most models are far or out of view.
  object.transform().setModelRoot(true);
  const ModelShape shape = shapeOf(kind);
  const auto& smooth = organicMeshesOf(kind);
  std::map<std::string, Transform*> pivots{{"", &object.transform()}};
  for (std::size_t i = 0; i < shape.parts.size(); ++i) {
    const ModelPart& part = shape.parts[i];
    auto it = pivots.find(part.parent);
    Transform& under = it != pivots.end() ? *it->second : object.transform();
    addPart(part, smooth[i], under, object.layer());
    pivots[part.name] = under.find(part.name);
  }
  addShadow(object.transform(), object.layer());
  if (!withAnimation) return;
  object.addComponent<Animation>([kind](Animation& animation) {
    for (const auto& clip : modelClips(kind)) animation.addClip(clip);
    animation.setDefaultClip(modelIdleClip(kind));
    animation.playAutomatically = true;
  });
}

SceneObject& ModelBuilder::buildStill(ModelKind kind, Transform* parent, const std::string& name) {
  SceneObject& root = SceneObject::create(name.empty() ? std::string(modelKindName(kind)) : name, parent);
  dress(root, kind, false);
  return root;
}

SceneObject& ModelBuilder::build(ModelKind kind, Transform* parent, const std::string& name) {
  SceneObject& root = SceneObject::create(name.empty() ? std::string(modelKindName(kind)) : name, parent);
  dress(root, kind, true);
  return root;
}

}  // namespace gm
