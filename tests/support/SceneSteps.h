#pragma once
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gm::test {

// Headless runs step a fixed 1/60 s.
constexpr int kFramesPerSecond = 60;

inline int framesFor(float seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5f); }
inline void runSeconds(Engine& engine, float seconds) { engine.runFrames(framesFor(seconds)); }

// What a look-up by name found: a failure naming it, and the end of the test, when nothing.
inline SceneObject& found(SceneObject* object, const std::string& name) {
  if (object == nullptr) {
    ADD_FAILURE() << "no object " << name;
    throw std::runtime_error("no object " + name);
  }
  return *object;
}
inline SceneObject& object(Engine& engine, const std::string& name) { return found(engine.find(name), name); }

template <class T>
T& component(SceneObject& object) {
  T* component = object.getComponent<T>();
  if (component == nullptr) {
    ADD_FAILURE() << "no such component on " << object.name();
    throw std::runtime_error("no such component on " + object.name());
  }
  return *component;
}

}  // namespace gm::test
