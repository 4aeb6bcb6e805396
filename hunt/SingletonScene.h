#pragma once
#include "hunt/Singleton.h"

namespace Kelvo {

// Scene singleton: the first T of a scene registers itself and dies with its
// scene; the next scene's T then registers. Later Ts of the same scene stay
// alive unregistered.
template <class T>
class SingletonScene : public Singleton<T> {
 public:
  void onCreate() override { SingletonSteps::registerInScene(Singleton<T>::instance, this->self()); }
};

}  // namespace Kelvo
