#pragma once
#include <cstdint>

namespace gm {

// Whether a ray cast or overlap query reports trigger colliders.
enum class QueryTriggers : std::uint8_t {
  UseWorldSetting,  // PhysicsWorld::queriesHitTriggers(), true unless changed
  Collide,
  Ignore,
};

}  // namespace gm
