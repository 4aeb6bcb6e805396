#pragma once
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/NameTable.h"
#include "platform/core/RefTarget.h"
#include "platform/core/Transform.h"

namespace gm {

class Engine;

// A named, tagged object in a scene with a transform and components.
// Owned by the engine; refer to it through Ref<SceneObject>.
class SceneObject : public RefTarget {
 public:
  SceneObject(Engine& engine, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  // Creates an object in the running engine's current scene.
  static SceneObject& create(std::string name, Transform* parent = nullptr);

  // Valid for the life of the process, also after a rename (see NameTable).
  const std::string& name() const { return *name_; }
  void setName(std::string_view name) { name_ = &NameTable::intern(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  // Counts the layer changes of every object: a copy of layers kept elsewhere
  // (the physics world's) is looked at again only when this moved.
  static std::uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }

  // Survives scene loads (with its children) until destroyed.
  void keepAcrossSceneLoads();
  bool keptAcrossSceneLoads() const { return keepAcrossLoads_; }
  bool isDestroyed() const { return destroyed_; }

  // Adds a component; setup runs before its first callback.
  template <class T, class Setup>
  T& addComponent(Setup&& setup) {
    auto owned = std::make_unique<T>();
    T& component = *owned;
    attach(std::move(owned), componentTypeInfo<T>());
    std::forward<Setup>(setup)(component);
    activateComponent(component);
    return component;
  }
  template <class T>
  T& addComponent() {
    return addComponent<T>([](T&) {});
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    return out;
  }
  // Self first, then each ancestor.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
      if (T* found = t->sceneObject().getComponent<T>()) return found;
    }
    return nullptr;
  }
  // Self first, then children depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = getComponent<T>()) return found;
    for (const Transform* c : transform_.children()) {
      if (T* found = c->sceneObject().getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The callbacks its live components take, together: asking whether anyone
  // here takes a callback reads this one word, not every component.
  std::uint32_t callbacks() const { return callbacks_; }
  // Counts the changes of any object's callbacks, as layerChanges does layers.
  static std::uint64_t callbackChanges() { return callbackChanges_; }

  // Called by Transform when the parent changes.
  void hierarchyChanged();
  // Counts up as objects and components are made: their creation order.
  std::uint64_t serial() const { return serial_; }
  static std::uint64_t nextSerial();

 private:
  friend class Engine;
  friend class Behaviour;

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* c : getComponents<T>()) out.push_back(c);
    for (const Transform* c : transform_.children()) c->sceneObject().collectInChildren<T>(out, includeInactive);
  }

  void attach(std::unique_ptr<Component> component, const ComponentTypeInfo& type);
  void activateComponent(Component& component);
  void refreshActiveInHierarchy();
  void markDestroyed();
  void componentGone();

  Engine* engine_;
  std::uint64_t serial_;
  const std::string* name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline std::uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAcrossLoads_ = false;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  bool awakened_ = false;  // lifecycle runs once the build that created it is over
  std::uint32_t callbacks_ = 0;  // of the live components, kept as they come and go
  static inline std::uint64_t callbackChanges_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace gm
