#pragma once

namespace gm {

// What a clip does when its time runs past its length.
enum class WrapMode {
  Default,       // take the owning Animation's wrap mode (which itself defaults to Once)
  Once,          // stop and rewind at the end
  Loop,          // start over from the beginning
  PingPong,      // run back and forth between the ends
  ClampForever,  // hold the last pose and keep playing
};

}  // namespace gm
