#pragma once
// Template members of Engine that need the full SceneObject and Behaviour.
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gm {

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
  std::vector<T*> out;
  for (const auto& object : objects_) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    // Walked in place: this runs every frame for renderers and cameras.
    for (const auto& c : object->components()) {
      if (c->isDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
  }
  return out;
}

template <class F>
void Engine::forEachBehaviourWith(SceneObject& object, std::uint32_t bits, F&& call) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (c->isDestroyed() || (c->typeInfo().callbacks & bits) == 0) continue;
    call(static_cast<Behaviour&>(*c));
  }
}

}  // namespace gm
