#pragma once
#include <glm/glm.hpp>

namespace Kelvo {

// A captured position and rotation (Euler angles in degrees); both zero when new.
class TransfromObj {
 public:
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
};

}  // namespace Kelvo
