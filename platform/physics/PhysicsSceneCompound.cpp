// A rigid body's colliders: children of its compound, or its only shape held
// by the body itself when nothing needs a compound.
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsScene.h"

namespace gm {
namespace {

struct RelativePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A child's pose in its body's frame; exactly none on the body's own transform.
RelativePose relativePose(const Transform& bodyTransform, const Transform& t) {
  if (&t == &bodyTransform) return {};
  const glm::quat inverse = glm::inverse(bodyTransform.rotation());
  return {inverse * (t.position() - bodyTransform.position()), inverse * t.rotation()};
}

bool isIdentity(const btTransform& pose) {
  return pose.getOrigin() == btVector3(0, 0, 0) && pose.getBasis() == btMatrix3x3::getIdentity();
}

}  // namespace

void PhysicsScene::addToCompound(ColliderEntry& entry, BodyEntry& body) {
  ++changes_;
  entry.attached = body.body;
  entry.compoundOwner = &body;
  const Transform& t = entry.collider->transform();
  const RelativePose relative = relativePose(body.body->transform(), t);
  const btTransform local(toBt(relative.rotation), toBt(relative.position + relative.rotation * entry.scaledCenter));
  body.compound->addChildShape(local, entry.shape.get());
  entry.childIndex = body.compound->getNumChildShapes() - 1;
  body.children.push_back(&entry);
  entry.pose.set(relative.position, relative.rotation, t.lossyScale());
  body.massDirty = true;
  body.link->queue();
  fitBodyShape(body);
  if (body.rigid->isInWorld()) world_->updateSingleAabb(body.rigid.get());
}

void PhysicsScene::removeFromCompound(ColliderEntry& entry) {
  ++changes_;
  BodyEntry& body = *entry.compoundOwner;
  const auto index = static_cast<std::size_t>(entry.childIndex);
  // Bullet moves the last child into the freed index; mirror that.
  body.compound->removeChildShapeByIndex(entry.childIndex);
  body.children[index] = body.children.back();
  body.children[index]->childIndex = entry.childIndex;
  body.children.pop_back();
  entry.compoundOwner = nullptr;
  entry.childIndex = -1;
  body.massDirty = true;
  body.link->queue();
  fitBodyShape(body);
  if (body.rigid->isInWorld()) world_->updateSingleAabb(body.rigid.get());
}

void PhysicsScene::fitBodyShape(BodyEntry& body) {
  // One shape with no offset from the body needs no compound: Bullet's
  // compound pairs cost a child algorithm and a tree walk each.
  btCollisionShape* wanted = body.compound.get();
  if (body.children.size() == 1 && isIdentity(body.compound->getChildTransform(0))) {
    wanted = body.children.front()->shape.get();
  }
  body.direct = wanted != body.compound.get();
  if (body.rigid->getCollisionShape() == wanted) return;
  body.rigid->setCollisionShape(wanted);
  // Pairs hold collision algorithms made for the old shape.
  if (btBroadphaseProxy* proxy = body.rigid->getBroadphaseHandle()) {
    world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  }
}

void PhysicsScene::syncCompoundChild(BodyEntry& body, ColliderEntry& child) {
  const Transform& t = child.collider->transform();
  const RelativePose relative = relativePose(body.body->transform(), t);
  const glm::vec3 scale = t.lossyScale();
  if (child.pose.matches(relative.position, relative.rotation, scale) && !child.shapeDirty) return;
  if (child.shapeDirty || glm::any(glm::greaterThan(glm::abs(scale - child.pose.scale), glm::vec3(kPoseTolerance)))) {
    removeFromCompound(child);
    rebuildShape(child, scale);
    addToCompound(child, body);
    updateMass(body);
    return;
  }
  const btTransform local(toBt(relative.rotation), toBt(relative.position + relative.rotation * child.scaledCenter));
  body.compound->updateChildTransform(child.childIndex, local, true);
  child.pose.set(relative.position, relative.rotation, scale);
  fitBodyShape(body);
  if (body.rigid->isInWorld()) world_->updateSingleAabb(body.rigid.get());
}

}  // namespace gm
