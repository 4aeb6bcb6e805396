#pragma once
#include <memory>
#include <vector>

#include "assets/ModelKind.h"
#include "platform/animation/AnimationClip.h"

namespace gm {

// The legacy clips of a kind, keyframed on its named parts, under the names
// the games play them by ("Walk", "Run", "Jump", "Attack", "Death", "idle",
// "Daying_on_belt", ...). Made once per kind and shared by every model of it.
const std::vector<std::shared_ptr<const AnimationClip>>& modelClips(ModelKind kind);
// The clip a model plays when nothing else does.
const char* modelIdleClip(ModelKind kind);

}  // namespace gm
