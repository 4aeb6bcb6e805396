/*
 * Checks the easing curves as plain functions of progress, and the lookup of curves and loop modes
 * by name. No engine or scene is involved, so the tests share no state and run in any order. One
 * pins sample points, one walks the enum to check the end points, and one scans the curves that
 * pass 1 before settling.
 */
#include <gtest/gtest.h>

#include "platform/animation/EaseType.h"
#include "platform/animation/LoopType.h"

using namespace gm;

namespace {

TEST(EaseType, CurvesMatchKnownValues) {
  struct Case {
    EaseType type;
    float t;
    float value;
  };
  // The values follow from the curve formulas. EaseInOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
  // and at 0.75 it mirrors that as 1 - 0.125 = 0.875.
  const Case cases[] = {
      {EaseType::Linear, 0.5f, 0.5f},
      {EaseType::Linear, 0.25f, 0.25f},
      {EaseType::EaseInQuad, 0.5f, 0.25f},
      {EaseType::EaseOutQuad, 0.5f, 0.75f},
      {EaseType::EaseInOutQuad, 0.25f, 0.125f},
      {EaseType::EaseInOutQuad, 0.75f, 0.875f},
      {EaseType::EaseInOutSine, 0.5f, 0.5f},
      {EaseType::EaseInOutSine, 0.25f, 0.1464466f},
      {EaseType::EaseOutCubic, 0.5f, 0.875f},
      {EaseType::EaseOutBounce, 0.5f, 0.765625f},
      {EaseType::EaseOutBack, 0.5f, 1.0876975f},  // overshoots mid-way
      {EaseType::EaseOutElastic, 0.1f, 1.25f},
      {EaseType::EaseOutExpo, 0.5f, 0.96875f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ease(c.type, c.t), c.value, 1e-4f) << "curve " << static_cast<int>(c.type) << " at " << c.t;
  }
}

TEST(EaseType, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  // EaseInOutElastic is taken as the last enumerator, so a curve declared after it would not be
  // covered until this bound moves.
  for (int i = 0; i <= static_cast<int>(EaseType::EaseInOutElastic); ++i) {
    const auto type = static_cast<EaseType>(i);
    EXPECT_EQ(ease(type, 0.0f), 0.0f) << i;
    EXPECT_EQ(ease(type, 1.0f), 1.0f) << i;
    EXPECT_EQ(ease(type, 1.5f), 1.0f) << i;             // past the end holds the end
    EXPECT_NEAR(ease(type, 0.999f), 1.0f, 0.05f) << i;  // no jump at the end
  }
}

TEST(EaseType, ElasticAndBackCurvesLeaveTheRangeOnTheWay) {
  float highestElastic = 0.0f;
  float highestBack = 0.0f;
  // Samples 0.01 to 0.99 and leaves out both ends, whose values are fixed at 0 and 1.
  for (int step = 1; step < 100; ++step) {
    const float t = static_cast<float>(step) / 100.0f;
    highestElastic = std::max(highestElastic, ease(EaseType::EaseOutElastic, t));
    highestBack = std::max(highestBack, ease(EaseType::EaseOutBack, t));
  }
  EXPECT_GT(highestElastic, 1.2f);
  EXPECT_GT(highestBack, 1.09f);
  EXPECT_LT(highestBack, 1.11f);  // the usual 10 % overshoot
}

TEST(EaseType, NamesAreReadInAnyLetterCase) {
  EXPECT_EQ(easeTypeFromName("linear"), EaseType::Linear);
  EXPECT_EQ(easeTypeFromName("easeOutBack"), EaseType::EaseOutBack);
  EXPECT_EQ(easeTypeFromName("EASEOUTELASTIC"), EaseType::EaseOutElastic);
  EXPECT_EQ(easeTypeFromName("spring"), EaseType::Spring);
  EXPECT_EQ(easeTypeFromName("wobble"), std::nullopt);
  EXPECT_EQ(loopTypeFromName("pingPong"), LoopType::PingPong);
  EXPECT_EQ(loopTypeFromName("LOOP"), LoopType::Loop);
  EXPECT_EQ(loopTypeFromName("forever"), std::nullopt);
}

}  // namespace
