/*
 * Answers ray, sphere-sweep and overlap queries on the Bullet world and carries the character
 * mover's sweeps and push-outs. For a cast, Bullet finds the objects along the path, and a
 * callback maps each hit back to a ColliderEntry through the object's ProxyInfo, filters it and
 * records it; makeHit then turns the fraction of the path into world units. Overlap queries
 * collect objects by bounding box first and measure exact distances afterwards, using two scratch
 * lists held by the scene. Queries work on the poses and layer bits last copied over, so
 * syncTransforms and refreshLayers have to run before them.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/ShapeMath.h"

namespace gm {
namespace {

// Keeps the end point finite: an infinite maxDistance would otherwise reach Bullet as an infinite
// coordinate and spoil fraction * length.
constexpr float kFarRay = 1e5f;            // how far an unlimited ray reaches, world units
// The slack lets a ray starting on a surface, where rounding may give a signed distance like
// -0.00002, still see that collider.
constexpr float kInsideTolerance = 1e-4f;  // a ray starting this deep inside a collider ignores it
// Contact distances are negative when shapes overlap, so a contact at -0.0005 is left alone and
// one at -0.002 is pushed out.
constexpr float kPenetrationSlop = 1e-3f;  // depth the mover tolerates before pushing out

// Null when the object carries no ProxyInfo. The needsCollision methods turn such objects away,
// which is why the addSingleResult methods use the pointer unchecked.
const ProxyInfo* infoOf(const btCollisionObject* object) {
  return static_cast<const ProxyInfo*>(object->getUserPointer());
}

// Bullet reports the child of a compound in m_triangleIndex and passes no shape info for a plain
// convex shape, so -1 means that no child was named.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

// What a query keeps: enabled colliders on the mask's layers, triggers when asked.
struct QueryFilter {
  std::int32_t layerMask;
  bool hitTriggers;

  // Reads the entry alone: the collider and its object are elsewhere in memory.
  bool accepts(const ColliderEntry& entry) const {
    // The mask is compared as unsigned bits: layer 3 has layerBit 8, so a mask of 9 (layers 0 and
    // 3) keeps it, and a mask of -1 keeps all 32 layers.
    return (static_cast<std::uint32_t>(layerMask) & entry.layerBit) != 0 && (hitTriggers || !entry.isTrigger);
  }
};

// Collects ray hits in one of two ways. Keeping the nearest shortens the ray at each accepted hit;
// keeping all leaves the ray at full length, so colliders behind the first are reported too.
class RayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(QueryFilter filter, const glm::vec3& origin, bool keepAll)
      : filter_(filter), origin_(origin), keepAll_(keepAll) {}

  // The fraction runs from 0 at the ray's start to 1 at its end, and the normal is in world space.
  struct Found {
    ColliderEntry* entry;
    float fraction;
    btVector3 normal;
  };
  std::vector<Found> found;                          // every hit, when keeping all
  Found nearest{nullptr, 1.0f, btVector3(0, 0, 0)};  // otherwise the nearest: no list to grow

  // A body may hold several colliders with different layers, so its object passes here and
  // addSingleResult filters the child that was hit. Only an object with a single collider can be
  // turned away this early.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ProxyInfo* info = infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (info == nullptr) return false;
    return info->single == nullptr || filter_.accepts(*info->single);
  }

  // The returned fraction tells Bullet how much of the ray still matters. A rejected hit returns
  // the current value unchanged, so a filtered collider never hides one behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const ProxyInfo* info = infoOf(result.m_collisionObject);
    ColliderEntry* entry = info->entryAt(childIndexOf(result.m_localShapeInfo));
    if (entry == nullptr || !filter_.accepts(*entry)) return m_closestHitFraction;
    // A ray that starts inside a collider does not see that collider.
    if (signedDistance(*entry->shape, PhysicsScene::worldPoseOf(*entry), origin_) < -kInsideTolerance) {
      return m_closestHitFraction;
    }
    // Bullet may give the normal in the object's frame; the object's rotation then brings it into
    // world space.
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (keepAll_) {
      found.push_back({entry, result.m_hitFraction, normal});
      return m_closestHitFraction;
    }
    // No comparison is needed: Bullet reports only hits closer than m_closestHitFraction, so a hit
    // that gets this far beats the one before it.
    nearest = {entry, result.m_hitFraction, normal};
    m_collisionObject = result.m_collisionObject;
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

 private:
  QueryFilter filter_;
  glm::vec3 origin_;
  bool keepAll_;
};

// The nearest collider a moving sphere meets. Like a ray, it does not see a
// collider that holds its starting centre.
class SphereSweepCallback final : public btCollisionWorld::ConvexResultCallback {
 public:
  SphereSweepCallback(QueryFilter filter, const glm::vec3& origin) : filter_(filter), origin_(origin) {}

  // Stays null until a hit is accepted, which is how sphereCast recognises a miss.
  ColliderEntry* entry = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ProxyInfo* info = infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (info == nullptr) return false;
    return info->single == nullptr || filter_.accepts(*info->single);
  }

  // Works like the ray's nearest mode. The inside test uses the starting centre alone, so a
  // collider that overlaps only the sphere's rim at the start is not rejected by it.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const ProxyInfo* info = infoOf(result.m_hitCollisionObject);
    ColliderEntry* found = info->entryAt(childIndexOf(result.m_localShapeInfo));
    if (found == nullptr || !filter_.accepts(*found)) return m_closestHitFraction;
    if (signedDistance(*found->shape, PhysicsScene::worldPoseOf(*found), origin_) < -kInsideTolerance) {
      return m_closestHitFraction;
    }
    entry = found;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    point = result.m_hitPointLocal;  // Bullet gives the contact point in world space
    // Shortens the sweep to this hit; sphereCast also reads the value back to work out the
    // distance.
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

 private:
  QueryFilter filter_;
  glm::vec3 origin_;
};

// Gathers the objects whose bounding boxes meet the query box. It writes into the caller's list
// and clears it first, so the list keeps its capacity between queries.
class AabbCollector final : public btBroadphaseAabbCallback {
 public:
  explicit AabbCollector(std::vector<const btCollisionObject*>& into) : objects(into) { objects.clear(); }
  std::vector<const btCollisionObject*>& objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Sweeps and contact tests of the mover skip triggers, itself and its own hierarchy.
bool moverIgnores(const ColliderEntry& mover, const btCollisionObject* object) {
  // The mover's shape always overlaps itself, so without this it would block its own sweep.
  if (object == mover.object.get()) return true;
  const ProxyInfo* info = infoOf(object);
  if (info == nullptr) return true;
  const Transform& root = mover.collider->transform();
  if (info->single != nullptr) {
    return info->single->isTrigger || PhysicsScene::isInHierarchy(info->single->collider->transform(), root);
  }
  // An object with several possible colliders is judged once, by its body's transform.
  return PhysicsScene::isInHierarchy(info->body->body->transform(), root);
}

// Finds the nearest surface that opposes the mover's motion. The constructor normalises to - from,
// so the two points must differ.
class MoverSweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  MoverSweepCallback(const ColliderEntry& mover, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), mover_(mover), direction_((to - from).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !moverIgnores(mover_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  // A mover sliding along +x over a floor with normal (0, 1, 0) gets a dot product of 0 and
  // passes; a wall with normal (-1, 0, 0) gives -1 and stops it.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Touching something it moves away from does not stop the mover.
    if (normal.dot(direction_) > -1e-4f) return m_closestHitFraction;
    // The world-space normal is stored back and the base class is told so, otherwise it would
    // rotate the normal a second time.
    result.m_hitNormalLocal = normal;
    return ClosestConvexResultCallback::addSingleResult(result, true);
  }

 private:
  const ColliderEntry& mover_;
  btVector3 direction_;
};

// Keeps only the deepest contact of a test, with the direction that moves the mover out of it.
class MoverContactCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  explicit MoverContactCallback(const ColliderEntry& mover) : mover_(mover) {}

  // Starting at the slop makes shallower contacts fail the comparison, so an unchanged value means
  // there is nothing to push out of.
  float deepest = -kPenetrationSlop;
  btVector3 pushOut{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !moverIgnores(mover_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float distance = point.getDistance();
    if (distance >= deepest) return 0;
    deepest = distance;
    // Bullet's normal points from the second object towards the first, so it is negated when the
    // mover is the second.
    const bool moverFirst = first->getCollisionObject() == mover_.object.get();
    pushOut = moverFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    return 0;
  }

 private:
  const ColliderEntry& mover_;
};

// Expects a unit direction and the same length the cast used: a fraction of 0.25 over a length of
// 40 gives a distance of 10.
RaycastHit makeHit(const ColliderEntry& entry, const glm::vec3& origin, const glm::vec3& direction, float length,
                   float fraction, const btVector3& normal) {
  RaycastHit hit;
  hit.distance = fraction * length;
  hit.point = origin + direction * hit.distance;
  const float n = normal.length();
  // A zero normal cannot be normalised, so the hit then faces back along the cast.
  hit.normal = n > 0.0f ? toGlm(normal / n) : -direction;
  hit.collider = Ref<Collider>(entry.collider);
  hit.rigidbody = Ref<Rigidbody>(entry.attached);
  return hit;
}

}  // namespace

// Compares a change counter shared by all scene objects, so a call with no layer change since the
// last one costs a single comparison.
void PhysicsScene::refreshLayers() {
  if (SceneObject::layerChanges() == syncedLayerChanges_) return;
  syncedLayerChanges_ = SceneObject::layerChanges();
  // The layer must lie in 0 to 31 for the shift to be defined; layer 5 gives a bit of 32.
  for (const auto& entry : colliders_) entry->layerBit = std::uint32_t{1} << entry->collider->sceneObject().layer();
}

std::optional<RaycastHit> PhysicsScene::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::int32_t layerMask, bool hitTriggers) {
  const float size = glm::length(direction);
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(size > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  const glm::vec3 unit = direction / size;
  // With direction (0, 0, 2) and maxDistance 50, unit is (0, 0, 1) and length 50, so a hit at
  // fraction 0.3 lies 15 units away.
  const float length = std::min(maxDistance, kFarRay);
  RayCallback callback(QueryFilter{layerMask, hitTriggers}, origin, false);
  world_->rayTest(toBt(origin), toBt(origin + unit * length), callback);
  if (callback.nearest.entry == nullptr) return std::nullopt;
  const auto& f = callback.nearest;
  return makeHit(*f.entry, origin, unit, length, f.fraction, f.normal);
}

std::optional<RaycastHit> PhysicsScene::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, std::int32_t layerMask, bool hitTriggers) {
  const float size = glm::length(direction);
  if (!(size > 0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
  const glm::vec3 unit = direction / size;
  const float length = std::min(maxDistance, kFarRay);
  const btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), toBt(origin + unit * length));
  SphereSweepCallback callback(QueryFilter{layerMask, hitTriggers}, origin);
  world_->convexSweepTest(&sphere, from, to, callback, 0.0f);
  if (callback.entry == nullptr) return std::nullopt;
  RaycastHit hit = makeHit(*callback.entry, origin, unit, length, callback.m_closestHitFraction, callback.normal);
  // makeHit's point is where the sphere's centre stops; the point of contact replaces it.
  hit.point = toGlm(callback.point);
  return hit;
}

std::vector<RaycastHit> PhysicsScene::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                 std::int32_t layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  const float size = glm::length(direction);
  if (!(size > 0.0f) || !(maxDistance > 0.0f)) return hits;
  const glm::vec3 unit = direction / size;
  const float length = std::min(maxDistance, kFarRay);
  RayCallback callback(QueryFilter{layerMask, hitTriggers}, origin, true);
  world_->rayTest(toBt(origin), toBt(origin + unit * length), callback);
  // Bullet reports hits in no useful order. Equal fractions fall back to creation order, so
  // fractions 0.5, 0.2, 0.5 with orders 7, 3, 4 come out as 3, 4, 7.
  std::stable_sort(callback.found.begin(), callback.found.end(), [](const auto& a, const auto& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction
                                    : a.entry->collider->creationOrder() < b.entry->collider->creationOrder();
  });
  for (const auto& f : callback.found) hits.push_back(makeHit(*f.entry, origin, unit, length, f.fraction, f.normal));
  return hits;
}

std::vector<Collider*> PhysicsScene::overlapSphere(const glm::vec3& centre, float radius, std::int32_t layerMask,
                                                   bool hitTriggers) {
  std::vector<Collider*> found;
  overlapSphere(centre, radius, layerMask, hitTriggers, found);
  return found;
}

void PhysicsScene::overlapSphere(const glm::vec3& centre, float radius, std::int32_t layerMask, bool hitTriggers,
                                 std::vector<Collider*>& found) {
  found.clear();
  // A zero radius is allowed and tests the centre point; a negative or NaN radius leaves found
  // empty.
  if (!(radius >= 0.0f)) return;
  const QueryFilter filter{layerMask, hitTriggers};
  AabbCollector candidates(overlapCandidates_);
  world_->getBroadphase()->aabbTest(toBt(centre - glm::vec3(radius)), toBt(centre + glm::vec3(radius)), candidates);
  std::vector<const ColliderEntry*>& touching = overlapFound_;
  touching.clear();
  // The exact test: a box may meet the query while its shape does not. Distances are negative
  // inside a shape, so unlike a ray, this finds colliders that hold the centre.
  const auto consider = [&](const ColliderEntry& entry) {
    if (filter.accepts(entry) && signedDistance(*entry.shape, worldPoseOf(entry), centre) <= radius) {
      touching.push_back(&entry);
    }
  };
  for (const btCollisionObject* object : candidates.objects) {
    const ProxyInfo* info = infoOf(object);
    if (info == nullptr) continue;
    if (info->single != nullptr) {
      consider(*info->single);
    } else {
      // The children list is filled whether the body holds a compound or one direct shape, so both
      // cases are covered.
      for (ColliderEntry* child : info->body->children) consider(*child);
    }
  }
  // Sorted on the entries just read, not on the colliders elsewhere in memory.
  std::sort(touching.begin(), touching.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) { return a->creationOrder < b->creationOrder; });
  for (const ColliderEntry* entry : touching) found.push_back(entry->collider);
}

// Sweeps the capsule without rotation. The direction is not normalised here, so it must have unit
// length for the distance to be in world units: fraction 0.25 of length 2 is 0.5.
std::optional<PhysicsScene::SweepHit> PhysicsScene::sweepMover(const ColliderEntry& mover, const glm::vec3& from,
                                                               const glm::vec3& direction, float length) {
  if (!(length > 0.0f)) return std::nullopt;
  const btVector3 start = toBt(from);
  const btVector3 end = toBt(from + direction * length);
  MoverSweepCallback callback(mover, start, end);
  const btTransform fromPose(btQuaternion::getIdentity(), start);
  const btTransform toPose(btQuaternion::getIdentity(), end);
  world_->convexSweepTest(static_cast<const btConvexShape*>(mover.shape.get()), fromPose, toPose, callback, 0.0f);
  if (!callback.hasHit()) return std::nullopt;
  btVector3 normal = callback.m_hitNormalWorld;
  if (normal.length2() > 0.0f) normal.normalize();
  return SweepHit{callback.m_closestHitFraction * length, toGlm(normal)};
}

// Each attempt resolves only the deepest contact, since leaving one wall can press the mover into
// another; four attempts bound the work. A fourth push changes only the returned centre, not the
// object's pose.
glm::vec3 PhysicsScene::depenetrateMover(ColliderEntry& mover, const glm::vec3& centre) {
  glm::vec3 position = centre;
  for (int attempt = 0; attempt < 4; ++attempt) {
    placeMover(mover, position);
    MoverContactCallback callback(mover);
    world_->contactTest(mover.object.get(), callback);
    if (callback.deepest >= -kPenetrationSlop) break;
    // Half the slop is added to leave a small gap: a depth of 0.02 moves the mover 0.0205.
    position += toGlm(callback.pushOut) * (-callback.deepest + kPenetrationSlop * 0.5f);
  }
  return position;
}

// The mover stays upright whatever its transform's rotation. Its box is refreshed at once, or the
// broadphase would keep it at the old place until the next update.
void PhysicsScene::placeMover(ColliderEntry& mover, const glm::vec3& centre) {
  mover.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  world_->updateSingleAabb(mover.object.get());
}

}  // namespace gm
