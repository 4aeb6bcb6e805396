#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace rampage {

// Shows, on its own text mesh, the points of the latest scoring hit.
class FlashText : public gm::Behaviour {
 public:
  void onFirstFrame() override;
  void onDestroy() override;

  void goatCollidedWithObjectType(gm::SceneObject& collisionObject);

 private:
  std::int32_t score = 0;
};

}  // namespace rampage
