#include "assets/ModelBuilder.h"

#include <map>

#include "assets/ModelClips.h"
#include "assets/ModelShape.h"
#include "platform/animation/Animation.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace gm {
namespace {

void addPart(const ModelPart& part, Transform& parent) {
  SceneObject& pivot = SceneObject::create(part.name, &parent);
  pivot.transform().setLocalPosition(part.pivot);
  SceneObject& mesh = SceneObject::create(part.name + "_mesh", &pivot.transform());
  mesh.transform().setLocalPosition(part.meshOffset);
  mesh.transform().setLocalEulerAngles(part.meshEuler);
  mesh.transform().setLocalScale(part.meshScale);
  mesh.addComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = part.mesh;
    r.color = part.color;
  });
}

}  // namespace

SceneObject& ModelBuilder::buildStill(ModelKind kind, Transform* parent, const std::string& name) {
  SceneObject& root = SceneObject::create(name.empty() ? std::string(modelKindName(kind)) : name, parent);
  const ModelShape shape = shapeOf(kind);
  std::map<std::string, Transform*> pivots{{"", &root.transform()}};
  for (const ModelPart& part : shape.parts) {
    auto it = pivots.find(part.parent);
    Transform& under = it != pivots.end() ? *it->second : root.transform();
    addPart(part, under);
    pivots[part.name] = under.find(part.name);
  }
  return root;
}

SceneObject& ModelBuilder::build(ModelKind kind, Transform* parent, const std::string& name) {
  SceneObject& root = buildStill(kind, parent, name);
  root.addComponent<Animation>([kind](Animation& animation) {
    for (const auto& clip : modelClips(kind)) animation.addClip(clip);
    animation.setDefaultClip(modelIdleClip(kind));
    animation.playAutomatically = true;
  });
  return root;
}

}  // namespace gm
