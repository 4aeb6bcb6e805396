#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Kelvo {

// One element of the coin store.
struct _StoreElementProperties {
  std::string _Name;
  float _Price = 0.0f;                // coins
  gm::Ref<gm::SceneObject> _Element;  // its display object, shown by the scene
};

}  // namespace Kelvo
