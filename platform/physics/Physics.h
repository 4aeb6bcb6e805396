/*
 * Gives static access to the current world's ray, sphere and overlap queries and to its gravity
 * and trigger setting. The class holds constants but no state, so whatever a setter changes lives
 * in the world and is seen by other users of that world. Default arguments reuse the constants,
 * which are taken from PhysicsWorld and Layers so that the values cannot drift apart.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/math/Ray.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace gm {

// The running engine's physics queries, for code that has no world at hand.
class Physics {
 public:
  static constexpr float kUnlimited = PhysicsWorld::kUnlimited;
  static constexpr std::int32_t kAllLayers = Layers::kAllLayers;
  // Works out as ~(1 << 2), which is -5: each bit set except bit 2.
  static constexpr std::int32_t kDefaultRaycastLayers = Layers::kDefaultRaycastLayers;
  // A layer index, unlike the two masks above. Its mask is 1 << 2 = 4; passed as a mask, the 2
  // itself would select layer 1.
  static constexpr int kIgnoreRaycastLayer = Layers::kIgnoreRaycast;

  Physics() = delete;

  static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance = kUnlimited,
                                           std::int32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kUnlimited,
                                           std::int32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  static std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                              float maxDistance = kUnlimited,
                                              std::int32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                            std::int32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // The default mask here is kAllLayers, so unlike the casts above an overlap also takes in the
  // "Ignore Raycast" layer unless the caller passes a mask that leaves it out.
  static std::vector<Collider*> overlapSphere(const glm::vec3& centre, float radius,
                                              std::int32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseWorldSetting);
  // Into found (cleared first): no allocation once found has grown.
  static void overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& found,
                            std::int32_t layerMask = kAllLayers,
                            QueryTriggers triggers = QueryTriggers::UseWorldSetting);

  static glm::vec3 gravity();
  static void setGravity(const glm::vec3& gravity);
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool hit);
};

}  // namespace gm
