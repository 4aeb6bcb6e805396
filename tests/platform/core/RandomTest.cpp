/*
 * Checks the bounds of the random ranges and that a seed fixes the sequence drawn.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Random.h"

using gm::Random;

TEST(RandomTest, IntegersCoverBothEndsAndNothingOutside) {
  Random::seed(7);
  std::set<int> seen;
  // Both ends count, so four values are possible, and 400 draws make missing one of them
  // vanishingly unlikely.
  for (int i = 0; i < 400; ++i) seen.insert(Random::range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(RandomTest, EmptyOrReversedRangesGiveTheLowestValue) {
  EXPECT_EQ(Random::range(5, 5), 5);
  // A reversed range gives back its first argument, 5, not the smaller 2.
  EXPECT_EQ(Random::range(5, 2), 5);
  EXPECT_EQ(Random::range(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(Random::range(2.0f, -1.0f), 2.0f);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
  auto draws = [] {
    std::vector<float> out;
    for (int i = 0; i < 5; ++i) out.push_back(Random::range(1.0f, 9.0f));
    return out;
  };
  Random::seed(42);
  const auto first = draws();
  // The first five draws moved the shared generator on, so it must be seeded again before
  // comparing.
  Random::seed(42);
  EXPECT_EQ(draws(), first);
  for (float f : first) {
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 9.0f);
  }
}
