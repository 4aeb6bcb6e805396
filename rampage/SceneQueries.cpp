/*
 * Both lookups take one step up the transform hierarchy and return the parent's string, with a
 * null check for objects at the top of the scene.
 */
#include "rampage/SceneQueries.h"

#include "platform/core/SceneObject.h"

namespace rampage {

std::string SceneQueries::parentTagOf(const gm::SceneObject& object) {
  const gm::Transform* parent = object.transform().parent();
  return parent != nullptr ? parent->sceneObject().tag() : std::string();
}

std::string SceneQueries::parentNameOf(const gm::SceneObject& object) {
  const gm::Transform* parent = object.transform().parent();
  return parent != nullptr ? parent->sceneObject().name() : std::string();
}

}  // namespace rampage
