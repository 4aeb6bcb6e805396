/*
 * Casts one ray straight down and reads either the height or the water tag of the nearest thing it
 * meets.
 */
#include "rampage/GroundProbe.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"

namespace rampage {

namespace {

constexpr float kAbove = 0.5f;  // the ray starts a little above the point: feet may sink into the ground
constexpr std::int32_t kGroundLayers = std::int32_t{1} << gm::Layers::kDefault;

// The added kAbove makes up for the raised start: with reach 40 the ray is 40.5 long and ends 40
// below the point.
std::optional<gm::RaycastHit> groundHit(const glm::vec3& point, float reach) {
  return gm::Physics::raycast(point + glm::vec3(0.0f, kAbove, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), reach + kAbove,
                              kGroundLayers, gm::QueryTriggers::Collide);
}

}  // namespace

std::optional<float> GroundProbe::groundBelow(const glm::vec3& point) {
  const auto hit = groundHit(point, kReach);
  if (!hit) return std::nullopt;
  return hit->point.y;
}

// An obstacle above the water is met first and gives false, as does finding nothing within reach.
bool GroundProbe::waterBelow(const glm::vec3& point, float reach) {
  const auto hit = groundHit(point, reach);
  const gm::SceneObject* struck = hit ? hit->sceneObject() : nullptr;
  return struck != nullptr && struck->compareTag("water");
}

}  // namespace rampage
