#pragma once
#include <string>

namespace Kelvo {

// The one rule for coins: a balance is kept, stored and shown as the same
// whole number (a fraction rounds to the nearest, halves to even).
struct Coins {
  static int whole(float coins);
  // The shortest text that reads back as the same number: 100, 99.5.
  static std::string text(float value);
};

}  // namespace Kelvo
