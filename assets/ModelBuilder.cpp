#include "assets/ModelBuilder.h"

#include <map>

#include "assets/ModelClips.h"
#include "assets/ModelShape.h"
#include "platform/animation/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace gm {
namespace {

void addPart(const ModelPart& part, Transform& parent, int layer) {
  SceneObject& pivot = SceneObject::create(part.name, &parent);
  pivot.setLayer(layer);
  pivot.transform().setLocalPosition(part.pivot);
  SceneObject& mesh = SceneObject::create(part.name + "_mesh", &pivot.transform());
  mesh.setLayer(layer);
  mesh.transform().setLocalPosition(part.meshOffset);
  mesh.transform().setLocalEulerAngles(part.meshEuler);
  mesh.transform().setLocalScale(part.meshScale);
  mesh.addComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = part.mesh;
    r.color = part.color;
  });
}

}  // namespace

void ModelBuilder::dress(SceneObject& object, ModelKind kind, bool withAnimation) {
  const ModelShape shape = shapeOf(kind);
  std::map<std::string, Transform*> pivots{{"", &object.transform()}};
  for (const ModelPart& part : shape.parts) {
    auto it = pivots.find(part.parent);
    Transform& under = it != pivots.end() ? *it->second : object.transform();
    addPart(part, under, object.layer());
    pivots[part.name] = under.find(part.name);
  }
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
