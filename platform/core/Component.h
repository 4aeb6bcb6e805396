#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/RefTarget.h"

namespace gm {

class SceneObject;
class Transform;
class Engine;
struct ComponentTypeInfo;

// Anything attached to a scene object. Owned by its object; refer to it from
// elsewhere through Ref<T>.
class Component : public RefTarget {
 public:
  Component() = default;
  Component(const Component& other) : RefTarget(other) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(const std::string& tag) const;
  Engine& engine() const;

  // Marked for the end-of-frame sweep (or already torn down).
  bool isDestroyed() const { return destroyed_; }
  const ComponentTypeInfo& typeInfo() const { return *type_; }

  template <class T>
  T* getComponent() const;

  // Orders components as the objects were created, then as they were added to
  // their object: the order of a walk over the scene.
  bool createdBefore(const Component& other) const;
  // The same order as a value: the object's serial, then the component's.
  std::pair<std::uint64_t, std::uint64_t> creationKey() const;

  // After instantiate copies an object tree and has pointed the references a
  // class names in references() (see ReferenceList.h) at their copies: reset
  // what a copy must not share with its original, such as its running state.
  virtual void onCloned() {}

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* object_ = nullptr;
  const ComponentTypeInfo* type_ = nullptr;
  std::uint64_t serial_ = 0;  // when it was added
  bool destroyRequested_ = false;
  bool destroyed_ = false;
};

}  // namespace gm
