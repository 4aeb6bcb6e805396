// The physics sensor of KvTools.
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "util/KvTools.h"

namespace Kelvo {

bool KvTools::Sensor(glm::vec3 origin, float radius, int layerMask, const std::string& tag) {
  // Called every frame by the animals: the result list is kept and reused.
  static thread_local std::vector<gm::Collider*> found;
  gm::Physics::overlapSphere(origin, radius, found, layerMask);
  if (found.empty()) return false;
  // Only the first collider the query reports answers.
  const gm::Transform* parent = found.front()->transform().parent();
  return parent != nullptr && parent->sceneObject().compareTag(tag);
}

bool KvTools::Sensor(const gm::Transform& from, float radius, int layerMask, const std::string& tag) {
  return Sensor(from.position(), radius, layerMask, tag);
}

}  // namespace Kelvo
