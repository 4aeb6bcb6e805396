#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace rampage {

// The running score of the level: adds the points of every announced hit,
// shows the total on its own text mesh and stores it under "scoreValue".
class ScoreScript : public gm::Behaviour {
 public:
  std::int32_t score = 0;

  void onFirstFrame() override;
  void onDisable() override;

  void goatCollidedWithObjectType(gm::SceneObject& collisionObject);
};

}  // namespace rampage
