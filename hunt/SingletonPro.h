#pragma once
#include "hunt/ROL.h"
#include "hunt/SingletonSteps.h"

namespace Kelvo {

// Persistent singleton on ROL, with its own registered T (separate from Singleton<T>'s).
template <class T>
class SingletonPro : public ROL {
 public:
  static T& Instance() { return SingletonSteps::findOrCreate(instance); }

  // The creation step; a subclass that overrides it calls this one first.
  void onCreate() override { SingletonSteps::registerPersistent(instance, self()); }

 protected:
  T& self() { return static_cast<T&>(*this); }
  bool isRegistered() const { return instance.get() == static_cast<const T*>(this); }

  // Shared with SingletonScenePro<T>; empty once the registered object is destroyed.
  static inline gm::Ref<T> instance;
};

}  // namespace Kelvo
