/*
 * Passes each static call on to the world that PhysicsWorld::current() returns at that moment,
 * with the arguments unchanged. No world is kept between calls, so two calls in a row reach the
 * same world only while the current one stays the same. Masks, distances and trigger choices are
 * not checked or resolved here; that is left to the world.
 */
#include "platform/physics/Physics.h"

namespace gm {

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::int32_t layerMask, QueryTriggers triggers) {
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, triggers);
}

// Splits the ray into origin and direction, so both overloads end in the same world query. The
// direction goes on as it stands, without being normalized here.
std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, std::int32_t layerMask,
                                           QueryTriggers triggers) {
  return PhysicsWorld::current().raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance, std::int32_t layerMask, QueryTriggers triggers) {
  return PhysicsWorld::current().sphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask,
                                            QueryTriggers triggers) {
  return PhysicsWorld::current().raycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& centre, float radius, std::int32_t layerMask,
                                              QueryTriggers triggers) {
  return PhysicsWorld::current().overlapSphere(centre, radius, layerMask, triggers);
}

void Physics::overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& found,
                            std::int32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld::current().overlapSphere(centre, radius, found, layerMask, triggers);
}

glm::vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }
// Changes the current world only; nothing is remembered here to apply to a world that becomes
// current later.
void Physics::setGravity(const glm::vec3& gravity) { PhysicsWorld::current().setGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::current().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool hit) { PhysicsWorld::current().setQueriesHitTriggers(hit); }

}  // namespace gm
