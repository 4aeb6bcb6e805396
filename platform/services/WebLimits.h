#pragma once
#include <cstddef>

namespace gm {

// What one GET may take: time, size, and how many run side by side.
struct WebLimits {
  long connectSeconds = 15;
  long stallSeconds = 30;                      // gives up when nothing arrives for this long
  long totalSeconds = 60;                      // gives up on a transfer that takes longer in all
  std::size_t maxBytes = 64u * 1024u * 1024u;  // a larger file is an error
  std::size_t maxBytesTogether = 0;            // all bodies being received at once; 0: maxBytes
  int maxParallel = 4;                         // transfers running side by side; more wait their turn
};

}  // namespace gm
