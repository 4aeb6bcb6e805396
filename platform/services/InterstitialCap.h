#pragma once

namespace gm {

// How often the advert service lets an interstitial show, as advert networks
// cap them: a request the cap refuses answers as "no advert ready", so the
// game goes on at once.
struct InterstitialCap {
  float gapSeconds = 90.0f;          // real seconds after one is shown before the next
  float quietStartSeconds = 180.0f;  // real seconds from the start of the run with none
  int perScene = 1;                  // at most this many between two scene loads

  // Every request shows: what tests of the placements use.
  static InterstitialCap none() { return InterstitialCap{0.0f, 0.0f, 1 << 30}; }
  friend bool operator==(const InterstitialCap&, const InterstitialCap&) = default;
};

}  // namespace gm
