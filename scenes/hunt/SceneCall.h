#pragma once
#include <functional>

#include "platform/core/Ref.h"

// A button action that calls a component's operation while the component lives.
template <class C>
std::function<void()> sceneCall(C* component, void (C::*operation)()) {
  gm::Ref<C> target(component);
  return [target, operation] {
    if (C* live = target.get()) (live->*operation)();
  };
}
