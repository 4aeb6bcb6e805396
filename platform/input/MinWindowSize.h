#pragma once

namespace gm {

// The smallest window the game lays out for (points; a script's drawable
// pixels too): below it the touch stick's reach has no sensible bound.
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 240;

}  // namespace gm
