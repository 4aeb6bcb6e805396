#pragma once

#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace gm {

// A development line between two world points.
struct DebugLine {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  Color color = Color::white();
};

}  // namespace gm
