// The kept play of hunt level 1 wins in a window as it does headless: the
// window only adds drawing, and a seeded run repeats exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window/AppProcess.h"

namespace {

// Keeps the matching lines whole and in order, so comparing two results also compares the order of
// the kills and the text of each line. Other output may differ between the runs.
std::vector<std::string> huntLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Hunt kill") != std::string::npos || line.find("Hunt level complete") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(HuntWindowedRun, TheKeptPlayOfLevelOneKillsThreeDeerAndCompletesItInTheWindowToo) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string shot = temporaryPath("hunt_win.png");
  const std::string args = "--game hunt --scene GamePlay --seed 14 --verbose --frames 3500 --script '" +
                           std::string(GRAVMOOR_SOURCE_DIR) + "/docs/hunt_level1_win.json'";
  // Both runs share the seed, script and frame count, but each has its own data directory, so
  // nothing saved by the first can change the second.
  const AppRun headless = runGravmoor("--headless " + args + " --data-dir '" + temporaryPath("hunt_h") + "'", false);
  const AppRun windowed =
      runGravmoor(args + " --data-dir '" + temporaryPath("hunt_w") + "' --screenshot '" + shot + "'", true);
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
  const std::vector<std::string> expected = huntLines(headless.output);
  // Three kills and one completion make four. Checking the headless list first keeps two empty
  // lists from passing as equal below.
  ASSERT_EQ(expected.size(), 4u) << headless.output;
  EXPECT_NE(expected.back().find("Hunt level complete"), std::string::npos);
  EXPECT_EQ(huntLines(windowed.output), expected);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);
}

}  // namespace
