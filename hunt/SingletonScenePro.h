#pragma once
#include "hunt/SingletonPro.h"

namespace Kelvo {

// Scene singleton on ROL: the first T of a scene registers itself and dies with its scene.
template <class T>
class SingletonScenePro : public SingletonPro<T> {
 public:
  void onCreate() override { SingletonSteps::registerInScene(SingletonPro<T>::instance, this->self()); }
};

}  // namespace Kelvo
