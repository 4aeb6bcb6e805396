#pragma once

namespace gm {

// What a tween changes on its object.
enum class TweenKind { Move, Scale, Rotate, Fade };

}  // namespace gm
