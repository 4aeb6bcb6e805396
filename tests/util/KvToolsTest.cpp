/*
 * Pins down what the KvTools helpers return: colours, angles, number conversions, curves,
 * geometry, scene transforms and deep copies. Pure functions are checked against tables or values
 * worked out by hand, while the scene tests share a fixture with an engine of its own. KvTools
 * also keeps state between calls: the random tests seed its generator first, and the cross-mark
 * test installs a line sink that it has to take away again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "util/KvTools.h"

using Kelvo::Axis;
using Kelvo::KvTools;

namespace {

// Text that cannot be read is expected as opaque black {0, 0, 0, 1}, which differs from "clear"
// only in its alpha.
struct ColorCase {
  std::string text;
  gm::Color expected;
};

class ParseColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ParseColorTest, ReadsNamesAndHexCodes) {
  const gm::Color c = KvTools::ParseColor(GetParam().text);
  const gm::Color& e = GetParam().expected;
  // The tolerance is far below one step of a two-digit channel (1 / 255, about 0.0039), so a value
  // off by one still fails.
  EXPECT_NEAR(c.r, e.r, 1e-5f);
  EXPECT_NEAR(c.g, e.g, 1e-5f);
  EXPECT_NEAR(c.b, e.b, 1e-5f);
  EXPECT_NEAR(c.a, e.a, 1e-5f);
}

// One-digit channels are divided by 15 and two-digit ones by 255: the last digit of "#0F08" gives
// 8 / 15, about 0.533, and the "80" of "#FF000080" gives 128 / 255, about 0.502. Codes without
// alpha are opaque.
INSTANTIATE_TEST_SUITE_P(
    Colours, ParseColorTest,
    ::testing::Values(ColorCase{"red", {1, 0, 0, 1}}, ColorCase{"yellow", {1, 235 / 255.0f, 4 / 255.0f, 1}},
                      ColorCase{"clear", {0, 0, 0, 0}}, ColorCase{"grey", {0.5f, 0.5f, 0.5f, 1}},
                      ColorCase{"Red", {0, 0, 0, 1}},  // names are case-sensitive
                      ColorCase{"#F00", {1, 0, 0, 1}}, ColorCase{"#0F08", {0, 1, 0, 8 / 15.0f}},
                      ColorCase{"#ff8000", {1, 128 / 255.0f, 0, 1}}, ColorCase{"#FF000080", {1, 0, 0, 128 / 255.0f}},
                      ColorCase{"#12345", {0, 0, 0, 1}},  // no such length
                      ColorCase{"#GG0000", {0, 0, 0, 1}}, ColorCase{"", {0, 0, 0, 1}},
                      ColorCase{"00FF00", {0, 0, 0, 1}},
                      // Lengths count characters: each \u00e9 is one character of two bytes and reads as 0.
                      ColorCase{"#\u00e9F0", {0, 1, 0, 1}}, ColorCase{"#F0\u00e9F", {1, 0, 0, 1}},
                      ColorCase{"#FF\u00e9000", {1, 0, 0, 1}}, ColorCase{"#FF00FF\u00e90", {1, 0, 1, 0}},
                      ColorCase{"#\u00e91234", {0, 0, 0, 1}}));

// ClampAngle brings down only angles above 180: 270 - 360 = -90 and 725 - 720 = 5, while 180 and
// -270 stay as they are. ClampAngle360 works in both directions and ends in 0 up to but not
// including 360, so 360 gives 0 and -90 gives 270.
TEST(KvToolsNumbers, AnglesWrapTheWayTheyAreDocumented) {
  const std::vector<std::pair<float, float>> clamp{{270, -90}, {-270, -270}, {180, 180}, {540, 180}, {725, 5}};
  for (const auto& [in, out] : clamp) EXPECT_FLOAT_EQ(KvTools::ClampAngle(in), out) << in;
  const std::vector<std::pair<float, float>> clamp360{{-90, 270}, {360, 0}, {-720, 0}, {450, 90}};
  for (const auto& [in, out] : clamp360) EXPECT_FLOAT_EQ(KvTools::ClampAngle360(in), out) << in;
}

// 2.5 and 3.5 both go to their even neighbour, 2 and 4. A value too large for int stops at the
// largest int, as 1e12 does.
TEST(KvToolsNumbers, ToIntRoundsHalvesToEven) {
  const std::vector<std::pair<double, int>> cases{{2.5, 2},    {3.5, 4},   {-2.5, -2},
                                                  {1.4999, 1}, {-0.6, -1}, {1e12, 2147483647}};
  for (const auto& [in, out] : cases) EXPECT_EQ(KvTools::ToInt(in), out) << in;
}

TEST(KvToolsNumbers, ConversionsAndLogScale) {
  // 50 is a quarter of 200, and a quarter of 10 is 2.5; the next line goes the same way back.
  EXPECT_FLOAT_EQ(KvTools::ConvertToUnit(200, 10, 50), 2.5f);
  EXPECT_FLOAT_EQ(KvTools::ConvertToValue(200, 10, 2.5f), 50);
  EXPECT_FLOAT_EQ(KvTools::Rateof(4), 0.25f);
  EXPECT_TRUE(std::isinf(KvTools::Rateof(0)));
  // The scale is ln(|x| + 1) with the sign of x kept: |x| + 1 is e squared here, so the result is
  // -2. The vector form shortens the length in the same way and keeps the direction, and a zero
  // vector, which has no direction, stays zero.
  EXPECT_FLOAT_EQ(KvTools::Lin2Log(-(std::exp(2.0f) - 1)), -2.0f);
  const glm::vec3 shortened = KvTools::Lin2Log(glm::vec3(0, 0, std::exp(3.0f) - 1));
  EXPECT_NEAR(shortened.z, 3.0f, 1e-5f);
  EXPECT_EQ(KvTools::Lin2Log(glm::vec3(0)), glm::vec3(0));
}

// The chance becomes one hit in 100 / chance draws, in whole numbers: 30 gives 100 / 30 = 3, so a
// third of the draws and not 30 %, and 60 gives 1, so every draw hits.
TEST(KvToolsNumbers, ProbabilityFrequenciesFollowTheWholeNumberDivision) {
  KvTools::SeedRandom(1234);
  const std::vector<std::pair<int, double>> cases{{20, 1 / 5.0}, {30, 1 / 3.0}, {60, 1.0}, {100, 1.0}, {1, 0.01}};
  constexpr int kDraws = 20000;
  for (const auto& [chance, expected] : cases) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += KvTools::Probability(chance) ? 1 : 0;
    // For a rate of 1/3 over 20000 draws the standard deviation is about 0.0033, so 0.012 leaves
    // more than three of them. The fixed seed makes each run draw the same numbers.
    EXPECT_NEAR(hits / static_cast<double>(kDraws), expected, 0.012) << chance;
  }
}

TEST(KvToolsNumbers, ProbabilityOfZeroIsRefusedInsteadOfDividingByZero) {
  EXPECT_FALSE(KvTools::Probability(0));
  EXPECT_FALSE(KvTools::Probability(-5));
}

TEST(KvToolsCurves, LerpsAreUnclampedAndShaped) {
  // The arguments are x0, y0, x1, y1 and x. x = 1 is halfway, t = 0.5, where 3t^2 - 2t^3 is 0.5 as
  // well, giving 5.
  EXPECT_FLOAT_EQ(KvTools::CubicLerp(0, 0, 2, 10, 1), 5);
  // Here t = 0.5 / 2 = 0.25, so the curve gives 0.1875 - 0.03125 = 0.15625 and the result is
  // 1.5625.
  EXPECT_FLOAT_EQ(KvTools::CubicLerp(0, 0, 2, 10, 0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f));
  // x = 3 lies beyond x1 = 2, so t is 1.5 and the result runs on past 10 to 15.
  EXPECT_FLOAT_EQ(KvTools::LinearLerp(0, 0, 2, 10, 3), 15);
  EXPECT_FLOAT_EQ(KvTools::LinearLerp(glm::vec2(0, 0), glm::vec2(2, 10), 3), 15);
  EXPECT_FLOAT_EQ(KvTools::FastLerp(2, 4, 1.5f), 5);
  // a = b = 1/3 makes the tangent curve a straight line.
  EXPECT_NEAR(KvTools::TangentLerp(0, 0, 1, 9, 1 / 3.0f, 1 / 3.0f, 0.25f), 2.25f, 1e-5f);
  EXPECT_NEAR(KvTools::TangentLerp(glm::vec2(0, 0), glm::vec2(1, 9), 1 / 3.0f, 1 / 3.0f, 0.25f), 2.25f, 1e-5f);
  // Hermite with tangents only: at t = 0.5, h10 = 0.125 and h11 = -0.125.
  EXPECT_FLOAT_EQ(KvTools::HermiteLerp(0, 0, 1, 0, 8, 0, 0.5f), 1);
  EXPECT_FLOAT_EQ(KvTools::HermiteLerp(0, 0, 1, 0, 0, 8, 0.5f), -1);
}

TEST(KvToolsCurves, BiasCurvePassesThroughHalfAtTheBias) {
  EXPECT_NEAR(KvTools::BiasRaw(0.5f, 0.25f), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(KvTools::BiasRaw(0.3f, 0.5f), 0.3f);
  EXPECT_FLOAT_EQ(KvTools::BiasRaw(-1, 0.25f), 0);
  EXPECT_FLOAT_EQ(KvTools::BiasRaw(2, 0.25f), 1);
  EXPECT_FLOAT_EQ(KvTools::BiasRaw(0.3f, 0), 0);
  EXPECT_FLOAT_EQ(KvTools::BiasRaw(0.3f, 1), 1);
  // A negative x mirrors the positive side. A bias above one half turns the curve of 1 - bias
  // round: 1 - 0.25 = 0.75 in the second check.
  EXPECT_FLOAT_EQ(KvTools::BiasedLerp(-0.5f, 0.25f), -KvTools::BiasedLerp(0.5f, 0.25f));
  EXPECT_NEAR(KvTools::BiasedLerp(0.5f, 0.75f), 1 - KvTools::BiasRaw(0.5f, 0.25f), 1e-6f);
}

TEST(KvToolsCurves, ContextCachesTheExponentOfTheLastBias) {
  KvTools::BiasLerpContext context;
  EXPECT_FLOAT_EQ(KvTools::BiasWithContext(0.4f, 0.25f, context), KvTools::BiasRaw(0.4f, 0.25f));
  EXPECT_FLOAT_EQ(context.lastBias, 0.25f);
  EXPECT_FLOAT_EQ(context.lastExponent, std::log(0.25f) * -1.4427f);
  context.lastExponent = 1.0f;  // a stale cache shows the cached exponent is used
  // With the planted exponent 1 the result is 0.4 itself; working it out again from the bias would
  // give about 0.16.
  EXPECT_FLOAT_EQ(KvTools::BiasWithContext(0.4f, 0.25f, context), 0.4f);
  KvTools::BiasLerpContext fresh;
  EXPECT_FLOAT_EQ(KvTools::BiasedLerp(-0.7f, 0.8f, fresh), KvTools::BiasedLerp(-0.7f, 0.8f));
  // The context still holds the exponent of an earlier bias, which must not be used for this one.
  EXPECT_FLOAT_EQ(KvTools::BiasWithContext(0.4f, 0.5f, fresh), 0.4f);
}

// The first two arguments are points as (x, z), then come the height and the z at which x is
// wanted: x = (z - c) / slope, so (5 - 1) / 2 = 2. c is taken from the second point, which matters
// for the flat line: c = 4 - 1 * 2 = 2 and x = 5 - 2 = 3.
TEST(KvToolsSpatial, LinePointAndDirections) {
  // Line z = 2x + 1 at depth 5.
  EXPECT_EQ(KvTools::LinePoint({0, 1}, {1, 3}, 7, 5), glm::vec3(2, 7, 5));
  // Equal x: the divisor becomes 1, so slope = 2, c = 3 - 2 = 1.
  EXPECT_EQ(KvTools::LinePoint({1, 1}, {1, 3}, 0, 5), glm::vec3(2, 0, 5));
  // A flat line gets slope 1.
  EXPECT_EQ(KvTools::LinePoint({0, 4}, {2, 4}, 0, 5), glm::vec3(3, 0, 5));
  // Angles count in degrees from +z towards +x, so 90 points along x.
  const glm::vec3 right = KvTools::DirFromAngle(90);
  EXPECT_NEAR(right.x, 1, 1e-6f);
  EXPECT_NEAR(right.z, 0, 1e-6f);
  EXPECT_EQ(KvTools::DirFromAngle(0, Axis::y), glm::vec3(0));
  // The y form behaves like a tangent, 0 at 0 degrees and 1 at 45, so its result is not a unit
  // vector in general.
  EXPECT_NEAR(KvTools::DirFromAngle(45, Axis::y).y, 1, 1e-6f);
  EXPECT_NEAR(KvTools::DirFromAngle(0, Axis::z).z, 1, 1e-6f);
}

// The axis passed in is the one held at the origin's value; the other two coordinates only grow
// from it, by at most the radius.
TEST(KvToolsSpatial, RandomPointsStayInTheQuadrantAboveTheOrigin) {
  KvTools::SeedRandom(7);
  const glm::vec3 origin(1, 2, 3);
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 p = KvTools::RandomPointInCircle(origin, 2, Axis::y);
    EXPECT_EQ(p.y, origin.y);
    EXPECT_GE(p.x, origin.x);
    EXPECT_GE(p.z, origin.z);
    EXPECT_LE(p.x, origin.x + 2);
    EXPECT_LE(p.z, origin.z + 2);
  }
  EXPECT_EQ(KvTools::RandomPointInCircle(origin, 2, Axis::x).x, origin.x);
  EXPECT_EQ(KvTools::RandomPointInCircle(origin, 2, Axis::z).z, origin.z);
}

// Sizes are full widths round the centre: 4 by 2 reaches 2 along x and 1 along z. A point exactly
// on the edge counts as outside, and a height of 100 changes nothing.
TEST(KvToolsSpatial, BoundaryIsStrictAndIgnoresHeight) {
  const glm::vec3 centre(0, 0, 0);
  EXPECT_TRUE(KvTools::IsExistInBoundary(centre, 4, 2, {1.9f, 100, 0.9f}));
  EXPECT_FALSE(KvTools::IsExistInBoundary(centre, 4, 2, {2, 0, 0}));
  EXPECT_FALSE(KvTools::IsExistInBoundary(centre, 4, 2, {0, 0, -1}));
}

// Each test gets a fresh engine without the runtime systems. The objects are held by reference, so
// they may be used only while that engine lives.
class KvToolsSceneTest : public ::testing::Test {
 protected:
  gm::Engine engine{gm::EngineConfig{.installRuntimeSystems = false}};
  gm::SceneObject& at(const char* name, glm::vec3 position) {
    gm::SceneObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    return o;
  }
};

TEST_F(KvToolsSceneTest, NearestAndSortedByDistance) {
  gm::SceneObject& me = at("me", {0, 0, 0});
  gm::SceneObject& far = at("far", {10, 0, 0});
  gm::SceneObject& nearA = at("nearA", {0, 0, 2});
  gm::SceneObject& nearB = at("nearB", {-2, 0, 0});
  EXPECT_EQ(KvTools::MiniDistanceFormlist(me.transform(), {&far, &nearA, &nearB}), 1);  // tie: lowest index
  // An empty list has no nearest index, which -1 stands for; check for it before indexing.
  EXPECT_EQ(KvTools::MiniDistanceFormlist(me.transform(), {}), -1);
  std::vector<gm::Transform*> list{&far.transform(), &nearA.transform()};
  std::vector<gm::Transform*>& sorted = KvTools::DistanceSortlist(me.transform(), list);
  // The sort works in place and hands back the caller's own list, not a copy.
  EXPECT_EQ(&sorted, &list);
  EXPECT_EQ(list.front(), &nearA.transform());
}

TEST_F(KvToolsSceneTest, ViewConeIsHalfTheAngleEitherSide) {
  gm::SceneObject& eye = at("eye", {0, 0, 0});
  EXPECT_TRUE(KvTools::IsExistAngle(eye.transform(), {0.5f, 0, 1}, 60));  // about 26.6 degrees off
  EXPECT_FALSE(KvTools::IsExistAngle(eye.transform(), {1, 0, 1}, 60));    // 45 degrees off
  // Turned by 90 degrees about y, the eye looks along +x, so the point is straight ahead and fits
  // even 5 degrees either side.
  eye.transform().setEulerAngles({0, 90, 0});
  EXPECT_TRUE(KvTools::IsExistAngle(eye.transform(), {5, 0, 0}, 10));
}

TEST_F(KvToolsSceneTest, TransformValuesRoundTrip) {
  gm::SceneObject& parent = at("parent", {10, 0, 0});
  gm::SceneObject& child = engine.createObject("child", &parent.transform());
  child.transform().setLocalPosition({1, 2, 3});
  child.transform().setLocalEulerAngles({0, 30, 0});
  const Kelvo::TransfromObj world = KvTools::GetTransformValues(child.transform());
  const Kelvo::TransfromObj local = KvTools::GetTransformValues(child.transform(), true);
  // The parent is moved but not turned, so the world position is a plain sum, 10 + 1 = 11, and the
  // world angle stays 30.
  EXPECT_EQ(world.position, glm::vec3(11, 2, 3));
  EXPECT_EQ(local.position, glm::vec3(1, 2, 3));
  gm::SceneObject& other = at("other", {0, 0, 0});
  KvTools::SetTransformValues(other.transform(), world, false);
  EXPECT_NEAR(other.transform().eulerAngles().y, 30, 1e-3f);
  KvTools::SetTransformValues(other.transform(), parent.transform(), false);
  EXPECT_EQ(other.transform().position(), glm::vec3(10, 0, 0));

  KvTools::SetPosition(other.transform(), 5, Axis::y);
  EXPECT_EQ(other.transform().position(), glm::vec3(10, 5, 0));
  // The single-number form above replaces the axis it names, but this vector form keeps it: x
  // stays 10, while y and z come from the vector.
  KvTools::SetPosition(other.transform(), glm::vec3(1, 1, 1), Axis::x);
  EXPECT_EQ(other.transform().position(), glm::vec3(10, 1, 1));
  KvTools::SetPosition(other.transform(), child.transform());
  EXPECT_EQ(other.transform().position(), glm::vec3(11, 2, 3));
  EXPECT_EQ(KvTools::SetVector3Axis({1, 2, 3}, 9, Axis::z), glm::vec3(1, 2, 9));
}

TEST_F(KvToolsSceneTest, SetActiveOtherSwapsWhichObjectShows) {
  gm::SceneObject& a = at("a", {});
  gm::SceneObject& b = at("b", {});
  b.setActive(false);
  KvTools::SetActiveOther(a, b);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
}

TEST_F(KvToolsSceneTest, CrossMarkDrawsThreeCentredLinesWhenShown) {
  std::vector<KvTools::DevLine> lines;
  KvTools::SetDevLineSink([&lines](const KvTools::DevLine& line) { lines.push_back(line); });
  gm::SceneObject& o = at("o", {});
  KvTools::DrawCrossMark({1, 1, 1}, o.transform(), gm::Color::red(), 2);
  // Taken away before the asserts, because a failing ASSERT leaves the test at once and the sink
  // would still refer to the lost vector.
  KvTools::SetDevLineSink({});
  ASSERT_EQ(lines.size(), 3u);
  // Size 2 reaches 1 to each side of the centre, so the first line runs along z from 0 to 2.
  EXPECT_EQ(lines[0].from, glm::vec3(1, 1, 0));
  EXPECT_EQ(lines[0].to, glm::vec3(1, 1, 2));
  EXPECT_EQ(lines[2].color, gm::Color::red());
}

// A record that declares itself serialisable.
struct Loadout {
  std::string name;
  std::vector<int> ammo;
  float weight = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Loadout, name, ammo, weight)
};

// Lacks the JSON macro that Loadout has. CloneObject still compiles for it and refuses only when
// run.
struct NotSerializable {
  int value = 0;
};

TEST(KvToolsCollections, CloneObjectIsADeepFaithfulCopy) {
  const Loadout original{"hunter", {3, 1, 4}, 0.1f};
  const std::unique_ptr<Loadout> copy = KvTools::CloneObject(&original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "hunter");
  EXPECT_EQ(copy->ammo, original.ammo);
  EXPECT_EQ(copy->weight, original.weight);  // exact: floats round-trip
  EXPECT_NE(copy->ammo.data(), original.ammo.data());
  // The type has to be spelled out, as nullptr gives nothing to deduce it from.
  EXPECT_EQ(KvTools::CloneObject<Loadout>(nullptr), nullptr);
}

// The bytes are not valid UTF-8, and JSON text has no way to write NaN or infinity, so a copy made
// by way of JSON text would fail or lose them.
TEST(KvToolsCollections, CloneObjectCopiesValuesThatTextCannotCarry) {
  const Loadout odd{std::string("bytes \xff\xfe"), {}, std::numeric_limits<float>::quiet_NaN()};
  const std::unique_ptr<Loadout> copy = KvTools::CloneObject(&odd);
  EXPECT_EQ(copy->name, odd.name);
  // NaN is not equal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(copy->weight));
  const Loadout heavy{"inf", {}, -std::numeric_limits<float>::infinity()};
  EXPECT_EQ(KvTools::CloneObject(&heavy)->weight, heavy.weight);
}

TEST(KvToolsCollections, CloneObjectRefusesATypeThatIsNotSerializable) {
  const NotSerializable value;
  try {
    (void)KvTools::CloneObject(&value);
    FAIL() << "expected a refusal";
  } catch (const Kelvo::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "The type must be serializable.");
    EXPECT_EQ(e.paramName(), "source");
  }
}

TEST(KvToolsCollections, ListsAndKeysKeepTheirOrder) {
  EXPECT_EQ(KvTools::ConvertToList(std::vector<int>{3, 1, 2}), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(KvTools::ConvertToList(std::array<int, 2>{5, 4}), (std::vector<int>{5, 4}));
  // std::map walks its keys in sorted order, so "a" comes first although "b" is listed first.
  const std::map<std::string, int> dict{{"b", 2}, {"a", 1}};
  EXPECT_EQ((KvTools::GetDictionaryKeys<std::string, int>(dict)), (std::vector<std::string>{"a", "b"}));
}

TEST(KvToolsColours, HexDigits) {
  // Both letter cases count. 'G', the first letter past the digits, and '#' give 0 and no error.
  const std::vector<std::pair<char, int>> cases{{'0', 0}, {'9', 9}, {'A', 10}, {'f', 15}, {'G', 0}, {'#', 0}};
  for (const auto& [ch, value] : cases) EXPECT_EQ(KvTools::HexToDecimal(ch), value) << ch;
}

}  // namespace
