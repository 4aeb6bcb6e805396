#pragma once

namespace rampage {

// The back key held on a menu, counted only once it has been up since the
// menu started: a press that opened this menu from the one before does not
// also go on through it.
class BackKeyHold {
 public:
  // Call once a frame.
  bool held();

 private:
  bool releasedSinceStart_ = false;
};

}  // namespace rampage
