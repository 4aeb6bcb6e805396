#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeMath.h"
#include "platform/physics/SplitBroadphase.h"

namespace gm {
namespace {

// Collision groups by what a collider can report. Still solids and the mover
// report nothing to each other, so their masks leave each other out and the
// pair filter turns such pairs away on the proxies' own fields. Bodies share
// Bullet's default group, so Bullet's own query callbacks still see everything.
constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kSolidGroup = btBroadphaseProxy::StaticFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kMoverGroup = btBroadphaseProxy::CharacterFilter;
constexpr int kReportingMask = kBodyGroup | kTriggerGroup;
constexpr int kAllMask = btBroadphaseProxy::AllFilter;

int groupOf(const ColliderEntry& entry) {
  if (entry.isMover) return kMoverGroup;
  return entry.isTrigger ? kTriggerGroup : entry.attached != nullptr ? kBodyGroup : kSolidGroup;
}

int maskOf(int group) { return group == kSolidGroup || group == kMoverGroup ? kReportingMask : kAllMask; }

bool groupsMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
         (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

const Transform& transformOfInfo(const ProxyInfo& info) {
  return info.single != nullptr ? info.single->collider->transform() : info.body->body->transform();
}

Rigidbody* bodyOfInfo(const ProxyInfo& info) {
  return info.single != nullptr ? info.single->attached : info.body->body;
}

// A mover never pairs with what hangs below it: its own model and hit volumes.
bool moverOwns(const ProxyInfo& mover, const ProxyInfo& other) {
  return mover.single != nullptr && mover.single->isMover &&
         PhysicsScene::isInHierarchy(transformOfInfo(other), mover.single->collider->transform());
}

}  // namespace

ColliderEntry* ProxyInfo::entryAt(int childIndex) const {
  if (single != nullptr) return single;
  if (body != nullptr && body->direct) return body->children.front();
  if (body == nullptr || childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->children.size()) {
    return nullptr;
  }
  return body->children[static_cast<std::size_t>(childIndex)];
}

// Bullet reads the motion state of a kinematic body during a step, and also inside setMotionState.
// Handing back the rigid body's current pose makes that read change nothing, so the pose set by
// syncBody stands.
void BodyMotion::getWorldTransform(btTransform& pose) const { pose = entry->rigid->getWorldTransform(); }

// The tolerance is there because a relative pose recomputed from a moving body differs by
// rounding. A cache that was not set yet never matches.
bool PoseCache::matches(const glm::vec3& p, const glm::quat& r, const glm::vec3& s) const {
  if (!valid) return false;
  const glm::vec3 dp = glm::abs(p - position);
  const glm::vec3 ds = glm::abs(s - scale);
  // q and -q are the same rotation, so the sign of the dot product is dropped: a dot of -1 gives
  // |1 - 1| = 0 and counts as equal.
  const float dr = std::abs(std::abs(glm::dot(r, rotation)) - 1.0f);
  return dp.x < kPoseTolerance && dp.y < kPoseTolerance && dp.z < kPoseTolerance && ds.x < kPoseTolerance &&
         ds.y < kPoseTolerance && ds.z < kPoseTolerance && dr < kPoseTolerance;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  // A filter callback replaces Bullet's own group check: make it first, it reads no other memory.
  if (!groupsMeet(*proxy0, *proxy1)) return false;
  const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  const auto* info0 = static_cast<const ProxyInfo*>(object0->getUserPointer());
  const auto* info1 = static_cast<const ProxyInfo*>(object1->getUserPointer());
  if (info0 == nullptr || info1 == nullptr) return false;
  // Contacts and triggers need a rigid body or a trigger on one side; two
  // static solids (or a mover and a static solid) have nothing to report.
  const bool trigger0 = info0->single != nullptr && info0->single->isTrigger;
  const bool trigger1 = info1->single != nullptr && info1->single->isTrigger;
  Rigidbody* body0 = bodyOfInfo(*info0);
  Rigidbody* body1 = bodyOfInfo(*info1);
  if (!trigger0 && !trigger1 && body0 == nullptr && body1 == nullptr) return false;
  if (body0 != nullptr && body0 == body1) return false;
  return !moverOwns(*info0, *info1) && !moverOwns(*info1, *info0);
}

PhysicsScene::PhysicsScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<CountingDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<SplitBroadphase>(kSolidGroup | kMoverGroup)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<ReservingWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  BulletMemory::install();
  // The step updates the bounds of awake objects only; every move of a
  // sleeping or static one updates its bounds as it is synced.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

// The entries are declared after world_ and so are destroyed before it. Objects are therefore
// taken out of the world here, while both still exist, and the transforms drop their pointers to
// links about to be freed.
PhysicsScene::~PhysicsScene() {
  for (auto& [transform, link] : links_) link->transform->setWatch(nullptr);
  for (auto& body : bodies_) world_->removeRigidBody(body->rigid.get());
  for (auto& entry : colliders_) {
    if (entry->object) world_->removeCollisionObject(entry->object.get());
  }
}

glm::vec3 PhysicsScene::gravity() const { return toGlm(world_->getGravity()); }

// Bodies carry BT_DISABLE_WORLD_GRAVITY, so the new value reaches them only through
// applyBodySettings, which also wakes them.
void PhysicsScene::setGravity(const glm::vec3& gravity) {
  world_->setGravity(toBt(gravity));
  for (auto& body : bodies_) applyBodySettings(*body->body);
}

bool PhysicsScene::isInHierarchy(const Transform& transform, const Transform& root) {
  for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
    if (t == &root) return true;
  }
  return false;
}

// The walk starts at the collider's own object, so a body there wins over one on an ancestor. A
// body without an entry is passed over; addBody and removeBody depend on this when they move
// colliders between bodies.
Rigidbody* PhysicsScene::nearestBody(const Collider& collider) {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    Rigidbody* body = t->sceneObject().getComponent<Rigidbody>();
    if (body != nullptr && body->isActiveAndEnabled() && body->entry_ != nullptr) return body;
  }
  return nullptr;
}

// ---- colliders ----

void PhysicsScene::addCollider(Collider& collider) {
  if (collider.entry_ != nullptr) return;
  ++changes_;
  auto owned = std::make_unique<ColliderEntry>();
  ColliderEntry& entry = *owned;
  entry.collider = &collider;
  entry.isMover = dynamic_cast<CharacterController*>(&collider) != nullptr;
  entry.isTrigger = collider.isTrigger() && !entry.isMover;
  entry.layerBit = std::uint32_t{1} << collider.sceneObject().layer();
  entry.creationOrder = collider.creationOrder();
  entry.parent = collider.transform().parent();
  entry.slot = colliders_.size();
  colliders_.push_back(std::move(owned));
  collider.entry_ = &entry;
  entry.link = &linkFor(collider.transform());
  entry.link->colliders.push_back(&entry);
  rebuildShape(entry, collider.transform().lossyScale());

  Rigidbody* body = entry.isMover ? nullptr : nearestBody(collider);
  if (body != nullptr && !entry.isTrigger) {
    addToCompound(entry, *body->entry_);
  } else {
    addStandalone(entry, body);
  }
}

void PhysicsScene::removeCollider(Collider& collider) {
  ColliderEntry* entry = collider.entry_;
  if (entry == nullptr) return;
  ++changes_;
  if (entry->compoundOwner != nullptr) removeFromCompound(*entry);
  if (entry->object) world_->removeCollisionObject(entry->object.get());
  collider.entry_ = nullptr;
  std::erase(entry->link->colliders, entry);
  unlinkIfEmpty(*entry->link);
  const std::size_t slot = entry->slot;
  if (slot + 1 != colliders_.size()) {
    colliders_[slot] = std::move(colliders_.back());
    colliders_[slot]->slot = slot;
  }
  colliders_.pop_back();
}

void PhysicsScene::rebuildShape(ColliderEntry& entry, const glm::vec3& scale) {
  ++changes_;
  ColliderShape description = entry.collider->shape();
  if (entry.isMover) description.direction = 1;  // the mover's capsule always stands upright
  entry.shape = makeBulletShape(description, scale, entry.scaledCenter);
  entry.shapeScale = scale;
  entry.shapeDirty = false;
}

// One link serves a transform and is shared by its colliders and its body. The pointer given to
// setWatch survives growth of the map, because the map holds the link through a unique_ptr.
TransformLink& PhysicsScene::linkFor(Transform& transform) {
  std::unique_ptr<TransformLink>& link = links_[&transform];
  if (!link) {
    link = std::make_unique<TransformLink>();
    link->transform = &transform;
    link->moved = &moved_;
    transform.setWatch(link.get());
  }
  return *link;
}

// The link may be freed here, so callers must not touch it afterwards. It is taken off both work
// lists first, as either may still point to it.
void PhysicsScene::unlinkIfEmpty(TransformLink& link) {
  if (!link.colliders.empty() || link.body != nullptr) return;
  link.transform->setWatch(nullptr);
  if (link.queued) std::erase(moved_, &link);
  std::erase(syncing_, &link);
  links_.erase(link.transform);
}

// The centre offset turns with the transform even for a mover, whose capsule itself stays
// unrotated. For position (0, 1, 0), scaled centre (0, 0.5, 0) and a quarter turn about X, the
// origin becomes (0, 1, 0.5).
btTransform PhysicsScene::standalonePose(const ColliderEntry& entry, const glm::vec3& position,
                                         const glm::quat& rotation) const {
  const glm::vec3 origin = position + rotation * entry.scaledCenter;
  const glm::quat basis = entry.isMover ? glm::quat(1, 0, 0, 0) : rotation;
  return btTransform(toBt(basis), toBt(origin));
}

void PhysicsScene::addStandalone(ColliderEntry& entry, Rigidbody* attached) {
  entry.attached = entry.isMover ? nullptr : attached;
  entry.proxy.single = &entry;
  entry.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *entry.object;
  object.setCollisionShape(entry.shape.get());
  object.setUserPointer(&entry.proxy);
  // Movers and volumes riding on a body move every step; the rest rarely do.
  const bool moving = entry.isMover || entry.attached != nullptr;
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (entry.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  // A still collider sleeps, as Bullet puts its own static bodies to sleep:
  // pairs of it and a sleeping body are then left alone each step.
  object.setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const Transform& t = entry.collider->transform();
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  object.setWorldTransform(standalonePose(entry, position, rotation));
  object.setInterpolationWorldTransform(object.getWorldTransform());
  entry.syncedChanges = t.changeCount();
  const int group = groupOf(entry);
  world_->addCollisionObject(&object, group, maskOf(group));
}

// ---- rigid bodies ----

void PhysicsScene::addBody(Rigidbody& body) {
  if (body.entry_ != nullptr) return;
  ++changes_;
  auto owned = std::make_unique<BodyEntry>();
  BodyEntry& entry = *owned;
  entry.body = &body;
  entry.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, entry.compound.get());
  entry.rigid = std::make_unique<btRigidBody>(info);
  entry.proxy.body = &entry;
  entry.rigid->setUserPointer(&entry.proxy);
  entry.rigid->setDamping(0.0f, 0.0f);
  Transform& t = body.transform();
  const btTransform pose(toBt(t.rotation()), toBt(t.position()));
  entry.rigid->setWorldTransform(pose);
  entry.rigid->setInterpolationWorldTransform(pose);
  entry.motion.entry = &entry;
  entry.motion.written = &written_;
  entry.rigid->setMotionState(&entry.motion);
  entry.syncedChanges = t.changeCount();
  entry.link = &linkFor(t);
  entry.link->body = &entry;
  entry.kinematic = body.isKinematic_;
  entry.slot = bodies_.size();
  bodies_.push_back(std::move(owned));
  body.entry_ = &entry;
  applyBodySettings(body);
  world_->addRigidBody(entry.rigid.get(), kBodyGroup, kAllMask);

  entry.rigid->setLinearVelocity(toBt(body.velocity_));
  entry.rigid->setAngularVelocity(toBt(body.angularVelocity_));
  if (!body.isKinematic_) {
    entry.rigid->applyCentralForce(toBt(body.pendingForce_));
    entry.rigid->applyTorque(toBt(body.pendingTorque_));
  }
  body.pendingForce_ = glm::vec3(0.0f);
  body.pendingTorque_ = glm::vec3(0.0f);
  reattachCollidersUnder(body);
}

void PhysicsScene::removeBody(Rigidbody& body) {
  BodyEntry* entry = body.entry_;
  if (entry == nullptr) return;
  ++changes_;
  body.velocity_ = toGlm(entry->rigid->getLinearVelocity());
  body.angularVelocity_ = toGlm(entry->rigid->getAngularVelocity());
  world_->removeRigidBody(entry->rigid.get());
  body.entry_ = nullptr;
  std::erase(written_, entry);
  std::erase(writing_, entry);
  // Its colliders leave the compound first: that still touches the body's link.
  reattachCollidersOf(body);  // they become static or join a body further up
  entry->link->body = nullptr;
  unlinkIfEmpty(*entry->link);
  const std::size_t slot = entry->slot;
  if (slot + 1 != bodies_.size()) {
    bodies_[slot] = std::move(bodies_.back());
    bodies_[slot]->slot = slot;
  }
  bodies_.pop_back();
}

// Colliders are collected first because removeCollider reorders colliders_. Those that are no
// longer active and enabled stay unregistered.
void PhysicsScene::reattachCollidersOf(Rigidbody& body) {
  std::vector<Collider*> moving;
  for (const auto& entry : colliders_) {
    if (entry->attached == &body) moving.push_back(entry->collider);
  }
  for (Collider* c : moving) removeCollider(*c);
  for (Collider* c : moving) {
    if (c->isActiveAndEnabled()) addCollider(*c);
  }
}

// Takes over registered colliders that stood alone or belonged to a body further up. One whose
// nearest body is a deeper one stays where it is.
void PhysicsScene::reattachCollidersUnder(Rigidbody& body) {
  std::vector<Collider*> moving;
  for (Collider* c : body.sceneObject().getComponentsInChildren<Collider>()) {
    const ColliderEntry* entry = c->entry_;
    if (entry == nullptr || entry->isMover || entry->attached == &body) continue;
    if (nearestBody(*c) == &body) moving.push_back(c);
  }
  for (Collider* c : moving) removeCollider(*c);
  for (Collider* c : moving) addCollider(*c);
}

void PhysicsScene::applyBodySettings(Rigidbody& body) {
  BodyEntry* entry = body.entry_;
  if (entry == nullptr) return;
  ++changes_;
  btRigidBody& rigid = *entry->rigid;
  // Bullet wants a body out of the world while it switches between kinematic and dynamic.
  const bool inWorld = rigid.isInWorld();
  const bool reinsert = inWorld && entry->kinematic != body.isKinematic_;
  if (reinsert) world_->removeRigidBody(&rigid);
  entry->kinematic = body.isKinematic_;
  int flags =
      rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  // Kinematic bodies are moved by their transforms and stay awake; dynamic ones
  // fall asleep at rest as in Bullet's default world, and wake when touched or moved.
  rigid.forceActivationState(body.isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rigid.setGravity(body.useGravity_ ? world_->getGravity() : btVector3(0, 0, 0));
  const std::uint32_t c = body.constraints_;
  rigid.setLinearFactor(
      btVector3((c & kFreezePositionX) ? 0 : 1, (c & kFreezePositionY) ? 0 : 1, (c & kFreezePositionZ) ? 0 : 1));
  rigid.setAngularFactor(
      btVector3((c & kFreezeRotationX) ? 0 : 1, (c & kFreezeRotationY) ? 0 : 1, (c & kFreezeRotationZ) ? 0 : 1));
  updateMass(*entry);
  if (reinsert) world_->addRigidBody(&rigid, kBodyGroup, kAllMask);
  rigid.activate(true);
}

void PhysicsScene::updateMass(BodyEntry& entry) {
  btRigidBody& rigid = *entry.rigid;
  const Rigidbody& body = *entry.body;
  if (body.isKinematic_) {
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    // Bullet estimates the inertia from the compound's bounding box. Without children there is no
    // box to use, so a tenth of the mass stands in: mass 5 gives 0.5 about each axis.
    if (entry.compound->getNumChildShapes() > 0) {
      entry.compound->calculateLocalInertia(body.mass_, inertia);
    } else {
      inertia.setValue(0.1f * body.mass_, 0.1f * body.mass_, 0.1f * body.mass_);
    }
    rigid.setMassProps(body.mass_, inertia);
  }
  rigid.updateInertiaTensor();
  // A zero mass makes Bullet call the body static; a kinematic body must stay kinematic.
  if (body.isKinematic_) rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  // setMassProps resets gravity from the mass; keep the body's own setting.
  rigid.setGravity(body.useGravity_ ? world_->getGravity() : btVector3(0, 0, 0));
  entry.massDirty = false;
}

// ---- stepping ----

void PhysicsScene::syncTransforms() {
  reparented_.clear();
  // The swap leaves moved_ empty, so links queued during this sync collect there for the next one.
  // Their flags are cleared before any work starts, or such a link could not be queued again.
  std::swap(moved_, syncing_);
  for (TransformLink* link : syncing_) link->queued = false;
  // By index: a shape rebuilt on a body may queue that body's link again (into moved_).
  for (std::size_t i = 0; i < syncing_.size(); ++i) syncLink(*syncing_[i]);
  syncing_.clear();
  // Reparented colliders wait until the loop is over, because registering them again edits the
  // links' collider lists and may free links.
  for (Collider* c : reparented_) {
    removeCollider(*c);
    addCollider(*c);
  }
}

// A collider whose parent changed is only noted here, since a different body may now be its
// nearest. The second pass leaves it out by the same parent test.
void PhysicsScene::syncLink(TransformLink& link) {
  for (ColliderEntry* entry : link.colliders) {
    if (entry->collider->transform().parent() != entry->parent) {
      reparented_.push_back(entry->collider);
    } else if (entry->compoundOwner == nullptr) {
      syncStandalone(*entry);
    }
  }
  if (link.body != nullptr) syncBody(*link.body);
  // Compound children after their body, whose rigid pose they are relative to.
  for (std::size_t i = 0; i < link.colliders.size(); ++i) {
    ColliderEntry* entry = link.colliders[i];
    if (entry->compoundOwner != nullptr && entry->collider->transform().parent() == entry->parent) {
      syncCompoundChild(*entry->compoundOwner, *entry);
    }
  }
}

void PhysicsScene::syncStandalone(ColliderEntry& entry) {
  const Transform& t = entry.collider->transform();
  // An equal change count and a clean shape mean that Bullet already has this pose.
  if (t.changeCount() == entry.syncedChanges && !entry.shapeDirty) return;
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  const glm::vec3 scale = t.lossyScale();
  if (entry.shapeDirty || glm::any(glm::greaterThan(glm::abs(scale - entry.shapeScale), glm::vec3(kPoseTolerance)))) {
    rebuildShape(entry, scale);
    entry.object->setCollisionShape(entry.shape.get());
    // Pairs cached for this object may hold collision algorithms set up for the old shape, so they
    // are dropped and built anew.
    world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(entry.object->getBroadphaseHandle(),
                                                                            dispatcher_.get());
  }
  entry.object->setWorldTransform(standalonePose(entry, position, rotation));
  world_->updateSingleAabb(entry.object.get());
  entry.syncedChanges = t.changeCount();
}

// A pending position or rotation overrides just that part of the pose; the other part still comes
// from the transform.
void PhysicsScene::syncBody(BodyEntry& entry) {
  Rigidbody& body = *entry.body;
  btRigidBody& rigid = *entry.rigid;
  const Transform& t = body.transform();
  const bool moved = t.changeCount() != entry.syncedChanges;
  const bool pending = body.pendingPosition_.has_value() || body.pendingRotation_.has_value();
  if (moved || pending) {
    glm::vec3 position = t.position();
    glm::quat rotation = t.rotation();
    if (body.pendingPosition_) position = *body.pendingPosition_;
    if (body.pendingRotation_) rotation = *body.pendingRotation_;
    // Kinematic bodies are driven this way; a dynamic body is teleported and keeps its velocity.
    const btTransform pose(toBt(rotation), toBt(position));
    rigid.setWorldTransform(pose);
    // A kinematic body keeps its old interpolation pose, because Bullet derives its velocity from
    // the difference between the two.
    if (!entry.kinematic) rigid.setInterpolationWorldTransform(pose);
    rigid.activate(true);
    world_->updateSingleAabb(&rigid);
    if (pending) {
      entry.motion.queue();  // written back after the step, as Bullet's own moves are
    } else {
      // With a pending move the transform is still behind the rigid body, so there writeBody
      // records the count once it has caught up.
      entry.syncedChanges = t.changeCount();
    }
  }
  if (entry.massDirty) updateMass(entry);
}

void PhysicsScene::reserve(const ContactBudget& budget) {
  dispatcher_->reserveManifolds(budget.touches);
  world_->reserve(budget);
  // An overlap query may meet every collider there is: pieces flying past
  // the gorilla's awareness sphere are candidates before the layer filter.
  overlapCandidates_.reserve(colliders_.size());
  overlapFound_.reserve(colliders_.size());
}

void PhysicsScene::simulate(float step) {
  for (const auto& entry : bodies_) {
    const Rigidbody& body = *entry->body;
    btRigidBody& rigid = *entry->rigid;
    if (entry->kinematic || !rigid.isActive()) continue;  // asleep: nothing to slow down
    // Drag as a per-step slowdown, so it reads the same at any step length.
    const float linear = std::max(0.0f, 1.0f - body.drag_ * step);
    // Drag 0.5 at a step of 0.02 keeps 1 - 0.01 = 0.99 of the speed. Drag 100 would give -1, which
    // the clamp turns into a full stop instead of a reversal.
    const float angular = std::max(0.0f, 1.0f - body.angularDrag_ * step);
    // Frozen axes keep no speed, however it was set.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * linear * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * angular * rigid.getAngularFactor());
  }
  // Zero substeps makes Bullet advance once by exactly this step, with no leftover time carried to
  // the next call.
  world_->stepSimulation(step, 0, step);
}

void PhysicsScene::writeBack() {
  // As in syncTransforms, the swap and the early flag reset let a body queued during the writes
  // land in written_ for the next round.
  std::swap(written_, writing_);
  for (BodyEntry* entry : writing_) entry->motion.queued = false;
  for (BodyEntry* entry : writing_) writeBody(*entry);
  writing_.clear();
}

void PhysicsScene::writeBody(BodyEntry& entry) {
  Rigidbody& body = *entry.body;
  Transform& t = body.transform();
  const bool pending = body.pendingPosition_.has_value() || body.pendingRotation_.has_value();
  body.pendingPosition_.reset();
  body.pendingRotation_.reset();
  // A kinematic body takes its pose from its transform, so it is written back only when a pending
  // move put the rigid body ahead.
  if (entry.kinematic && !pending) return;
  const btTransform& pose = entry.rigid->getWorldTransform();
  t.setPosition(toGlm(pose.getOrigin()));
  t.setRotation(toGlm(pose.getRotation()));
  // What the step wrote is what Bullet has: the next sync need not push it back.
  entry.syncedChanges = t.changeCount();
}

// Corners (0, 0, 0) and (2, 4, 2) give centre (1, 2, 1) and full size (2, 4, 2).
Bounds PhysicsScene::boundsOfEntry(const ColliderEntry& entry) {
  btVector3 low;
  btVector3 high;
  entry.shape->getAabb(worldPoseOf(entry), low, high);
  return Bounds{toGlm((low + high) * 0.5f), toGlm(high - low)};
}

// Needs an entry placed by addCollider, which has either an object or a compoundOwner. The body's
// pose is applied last: a child at (2, 1, 0) in an unrotated body at (10, 0, 0) lands at (12, 1,
// 0).
btTransform PhysicsScene::worldPoseOf(const ColliderEntry& entry) {
  if (entry.object) return entry.object->getWorldTransform();
  const BodyEntry& body = *entry.compoundOwner;
  return body.rigid->getWorldTransform() * body.compound->getChildTransform(entry.childIndex);
}

}  // namespace gm
