#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"

namespace gm {

class SceneObject;

// One pointer (a finger, or the mouse as pointer kMousePointer) over the UI.
struct PointerEvent {
  static constexpr int kMousePointer = -1;

  int pointerId = kMousePointer;
  glm::vec2 position{0.0f};       // pixels, y up
  glm::vec2 pressPosition{0.0f};  // where the press began
  glm::vec2 delta{0.0f};          // movement since the last frame
  Ref<SceneObject> pressObject;   // the object that took the press, if any
};

}  // namespace gm
