/*
 * Forwards object creation and lookups to the engine, which owns the objects; the scene keeps no
 * list, so lookups search whatever the engine searches.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace gm {

SceneObject& Scene::createObject(std::string name, Transform* parent) {
  return engine_->createObject(std::move(name), parent);
}
SceneObject* Scene::find(const std::string& name) const { return engine_->find(name); }
SceneObject* Scene::findWithTag(const std::string& tag) const { return engine_->findWithTag(tag); }
std::vector<SceneObject*> Scene::findAllWithTag(const std::string& tag) const { return engine_->findAllWithTag(tag); }

}  // namespace gm
