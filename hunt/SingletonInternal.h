#pragma once
#include "hunt/SingletonSteps.h"
#include "platform/core/Behaviour.h"

namespace Kelvo {

// Scene singleton without a public accessor: T reads its own registered instance.
template <class T>
class SingletonInternal : public gm::Behaviour {
 public:
  void onCreate() override { SingletonSteps::registerInScene(instance, static_cast<T&>(*this)); }

 protected:
  // Empty once the registered object is destroyed.
  static inline gm::Ref<T> instance;
};

}  // namespace Kelvo
