/*
 * Pins the points each parent tag earns, through pointsFor(), which returns them, and lookup(),
 * which also tells whether the tag is known.
 */
#include <gtest/gtest.h>

#include <string>

#include "rampage/PointsTable.h"

using namespace rampage;

TEST(PointsTableTest, GivesEachParentTagItsPoints) {
  const std::pair<std::string, int> table[] = {
      {"cheetah", 25},  {"hipo", 35},   {"panther", 15}, {"zebra", 10}, {"uncatagory", 30},    {"wolf", 15},
      {"elephent", 25}, {"gorila", 15}, {"deer", 10},    {"beer", 20},  {"hunter_parent", 15}, {"lion", 20},
  };
  for (const auto& [tag, points] : table) {
    EXPECT_EQ(PointsTable::pointsFor(tag), points) << tag;
  }
}

TEST(PointsTableTest, OtherTagsAreWorthNothingAndLeaveTheTargetAlone) {
  // Tags match exactly: "Lion" fails on its capital, "elephant" on its spelling. No tag is worth
  // 42, so a stray write would show.
  for (const char* tag : {"Poles", "Fence", "Vehicals", "", "Lion", "elephant", "hunter"}) {
    std::int32_t target = 42;
    EXPECT_FALSE(PointsTable::lookup(tag, target)) << tag;
    EXPECT_EQ(target, 42) << tag;
  }
  std::int32_t target = 42;
  EXPECT_TRUE(PointsTable::lookup("hipo", target));
  EXPECT_EQ(target, 35);
}
