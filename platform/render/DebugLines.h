#pragma once

#include <glm/glm.hpp>

#include "platform/render/Color.h"

namespace gm {

// Development lines: diagnostics that show where paths and targets are. They
// land in the running engine's frame record (for tests and tools), are not
// drawn in the game view, and are dropped when the engine renders nothing.
class DebugLines {
 public:
  DebugLines() = delete;

  // Shows for this frame, or for seconds of scaled time when given.
  static void draw(const glm::vec3& from, const glm::vec3& to, Color color = Color::white(), float seconds = 0.0f);
};

}  // namespace gm
