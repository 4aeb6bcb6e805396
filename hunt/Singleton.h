#pragma once
#include "hunt/SingletonSteps.h"
#include "platform/core/Behaviour.h"

namespace Kelvo {

// Persistent singleton: one registered T for the whole run, kept across scene
// loads. A second T removes its whole scene object when it is created.
template <class T>
class Singleton : public gm::Behaviour {
 public:
  // The registered T, found among the loaded objects or created on a new
  // object named after the class when there is none.
  static T& Instance() { return SingletonSteps::findOrCreate(instance); }

  // The creation step; a subclass that overrides it calls this one first.
  void onCreate() override { SingletonSteps::registerPersistent(instance, self()); }

 protected:
  T& self() { return static_cast<T&>(*this); }
  bool isRegistered() const { return instance.get() == static_cast<const T*>(this); }

  // Shared with SingletonScene<T>; empty once the registered object is destroyed.
  static inline gm::Ref<T> instance;
};

}  // namespace Kelvo
