#pragma once
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Kelvo::SingletonSteps {

// Shared by every singleton base: the registered component lives in a weak
// handle, so a component destroyed with its scene reads as absent.

// The registered component, else the first one on an active object, else a
// new object named after the class carrying a fresh one.
template <class T>
T& findOrCreate(gm::Ref<T>& instance) {
  if (T* registered = instance.get()) return *registered;
  for (T* found : gm::Engine::current().findObjectsOfType<T>()) {
    if (found->isDestroyed() || found->sceneObject().isDestroyed()) continue;
    instance = found;
    return *found;
  }
  gm::SceneObject& holder = gm::SceneObject::create(gm::shortTypeName(typeid(T)));
  T& made = holder.addComponent<T>();  // its creation step runs here unless a scene is being built
  if (!instance) instance = &made;
  return made;
}

// Persistent kind: a later copy removes its whole object; the first one is
// registered and survives scene loads. Returns whether self is the registered one.
template <class T>
bool registerPersistent(gm::Ref<T>& instance, T& self) {
  if (T* registered = instance.get(); registered != nullptr && registered != &self) {
    self.engine().destroy(self.sceneObject());
    return false;
  }
  instance = &self;
  self.sceneObject().keepAcrossSceneLoads();
  return true;
}

// Scene kind: the first one registers; later ones stay alive, unregistered.
template <class T>
void registerInScene(gm::Ref<T>& instance, T& self) {
  if (!instance) instance = &self;
}

}  // namespace Kelvo::SingletonSteps
