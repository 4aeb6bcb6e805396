/*
 * Compares the float-to-text routines with std::to_chars, which serves as the reference for the
 * shortest text that reads back as the same float. The search routine is checked on hand-picked
 * values and on a fixed pseudo-random series, and the general routine on a few plain amounts.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/core/BitCast.h"
#include "platform/core/FloatText.h"

namespace gm {
namespace {

// to_chars writes no terminating zero, so the string is built from the start of the buffer up to
// the returned end pointer.
std::string toChars(float value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// The search stands in for to_chars where the library lacks it: it must give the same text.
TEST(FloatText, TheSearchWritesWhatToCharsWrites) {
  // Includes both zeros, the largest finite float, the smallest normal and subnormal ones, and
  // sizes on either side of the switch to exponent form.
  const float chosen[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          100.0f,
                          250.0f,
                          1e6f,
                          123456.0f,
                          1234567.0f,
                          0.001f,
                          0.0001f,
                          1.5f,
                          0.1f,
                          1.0f / 3.0f,
                          3.4028235e38f,
                          1e-45f,
                          1.17549435e-38f,
                          16777216.0f,
                          9.5f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (const float value : chosen) EXPECT_EQ(shortestFloatTextBySearch(value), toChars(value)) << toChars(value);
  // The fixed seed gives the same series on each run, so a failure can be repeated.
  std::mt19937 random(18);
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random numbers spread the values over the whole exponent range,
    // subnormals included. NaN patterns are skipped, so nothing is claimed about their text.
    const float value = bitCast<float>(static_cast<std::uint32_t>(random()));
    if (std::isnan(value)) continue;
    ASSERT_EQ(shortestFloatTextBySearch(value), toChars(value));
  }
}

TEST(FloatText, CoinAmountsReadAsPlainNumbers) {
  for (const float coins : {0.0f, 5.0f, 100.0f, 1500.0f, 12.5f}) EXPECT_EQ(shortestFloatText(coins), toChars(coins));
  EXPECT_EQ(shortestFloatTextBySearch(100.0f), "100");
  EXPECT_EQ(shortestFloatTextBySearch(12.5f), "12.5");
}

}  // namespace
}  // namespace gm
