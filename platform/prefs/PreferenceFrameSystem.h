#pragma once
#include "platform/core/EngineSystem.h"

namespace gm {

// Hands each frame's preference changes to the writer thread once the frame is done.
class PreferenceFrameSystem : public EngineSystem {
 public:
  void endFrame(Engine& engine) override;
};

}  // namespace gm
