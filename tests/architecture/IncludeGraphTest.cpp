/*
 * Holds the source tree to its layering by reading include lines as text and judging the paths on
 * them. One test scans the real tree and expects no violation; the parameterised one writes a
 * single source into a temporary folder and expects the verdict its table row gives. Both take the
 * same path, from productIncludes to layerViolations, so the planted cases show that the rule
 * behind the clean result on the real tree can also fail.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/architecture/IncludeGraph.h"
#include "tests/architecture/SourceText.h"
#include "tests/support/TempFolder.h"

namespace {

using gm::test::Include;

TEST(IncludeGraph, NoSourceIncludesAFolderAboveItsOwnTheOtherGameOrAHigherFloorOfThePlatform) {
  const auto includes = gm::test::productIncludes(GRAVMOOR_SOURCE_DIR);
  // A wrong root would give an empty list, and an empty list has no violations, so the check below
  // would pass without having looked at anything.
  ASSERT_GT(includes.size(), 1000u) << "the tree's sources were not found";
  const auto violations = gm::test::layerViolations(includes);
  EXPECT_TRUE(violations.empty()) << gm::test::joinedLines(violations);
}

struct PlantedInclude {
  const char* file;
  const char* header;
  bool allowed;
};

// The row's header is never created on disk, so the verdict has to come from the two paths alone.
class PlantedIncludeTest : public testing::TestWithParam<PlantedInclude> {};

// Each case is one source file in an otherwise empty tree.
TEST_P(PlantedIncludeTest, IsFoundWhenItRunsUpward) {
  const PlantedInclude& planted = GetParam();
  const gm::test::TempFolder tree;
  const auto file = tree.path() / planted.file;
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the scan reads the file.
  std::ofstream(file) << "#pragma once\n#include <vector>\n\n#include \"" << planted.header << "\"\n";
  const auto includes = gm::test::productIncludes(tree.path());
  // The planted text has two includes; a count of one shows that the angle-bracket one is left
  // out.
  ASSERT_EQ(includes.size(), 1u);
  EXPECT_EQ(includes[0].line, 4);
  const auto violations = gm::test::layerViolations(includes);
  EXPECT_EQ(violations.empty(), planted.allowed) << gm::test::joinedLines(violations);
}

// Rows come partly in pairs that pin a rule from both sides: core may include tasks, but tasks may
// not include core. Files in one folder can also differ: hunt may include rampage/PathWay.h but
// not rampage/GamePlay.h, and rampage/Way_Points.cpp may not include GamePlay.h beside it. The
// tests are named by index, so a row inserted in the middle renumbers the cases after it.
INSTANTIATE_TEST_SUITE_P(
    IncludeGraph, PlantedIncludeTest,
    testing::Values(PlantedInclude{"platform/core/Planted.h", "rampage/GamePlay.h", false},
                    PlantedInclude{"platform/physics/Planted.cpp", "platform/render/Camera.h", false},
                    PlantedInclude{"platform/core/Planted.cpp", "platform/window/Window.h", false},
                    PlantedInclude{"platform/render/Planted.cpp", "platform/physics/Physics.h", true},
                    PlantedInclude{"platform/physics/Planted.cpp", "platform/math/Ray.h", true},
                    PlantedInclude{"platform/tasks/Planted.cpp", "platform/core/Engine.h", false},
                    PlantedInclude{"platform/core/Planted.h", "platform/tasks/TaskScheduler.h", true},
                    PlantedInclude{"platform/input_state/Planted.cpp", "platform/services/Application.h", false},
                    PlantedInclude{"platform/core/Planted.h", "platform/input_state/InputState.h", true},
                    PlantedInclude{"platform/input/Planted.cpp", "platform/services/Screen.h", true},
                    PlantedInclude{"platform/core/Planted.cpp", "platform/physics/PhysicsWorld.h", false},
                    PlantedInclude{"platform/runtime/Planted.cpp", "platform/render/RenderSystem.h", true},
                    PlantedInclude{"rampage/Planted.cpp", "hunt/AnimalController.h", false},
                    PlantedInclude{"hunt_menus/Planted.cpp", "rampage_menus/MainMenuScript.h", false},
                    PlantedInclude{"hunt/Planted.cpp", "rampage/GamePlay.h", false},
                    PlantedInclude{"hunt/Planted.cpp", "rampage/PathWay.h", true},
                    PlantedInclude{"rampage/Way_Points.cpp", "rampage/GamePlay.h", false},
                    PlantedInclude{"rampage/Planted.cpp", "rampage_levels/Objectives.h", false},
                    PlantedInclude{"rampage_levels/Planted.cpp", "rampage/GamePlay.h", true},
                    PlantedInclude{"ads/Planted.cpp", "hunt_menus/UpdateManager.h", false},
                    PlantedInclude{"state/Planted.cpp", "scenes/rampage/GamePlayScene.h", false},
                    PlantedInclude{"scenes/Planted.cpp", "ads/CPPlugin.h", true},
                    PlantedInclude{"scenes/Planted.cpp", "app/GameRunner.h", false},
                    PlantedInclude{"app/Planted.cpp", "tests/support/TempFolder.h", false}),
    [](const testing::TestParamInfo<PlantedInclude>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
