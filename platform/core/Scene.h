#pragma once
#include <string>
#include <vector>

namespace gm {

class Engine;
class SceneObject;
class Transform;

// The loaded scene: its name and build position, and the place its objects are made.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex)
      : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return *engine_; }

  SceneObject& createObject(std::string name, Transform* parent = nullptr);
  // Active objects only, first in creation order.
  SceneObject* find(const std::string& name) const;
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;

 private:
  Engine* engine_;
  std::string name_;
  int buildIndex_;
};

}  // namespace gm
