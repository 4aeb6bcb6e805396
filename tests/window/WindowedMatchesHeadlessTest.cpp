// The window only adds drawing: a windowed run of a script steps exactly like
// a headless run of it, so both walk the demo's gorilla to the same places.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window/AppProcess.h"

namespace {

// Keeps whole lines in their order, so comparing two lists compares the printed positions and
// their number too.
std::vector<std::string> gorillaLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.find("Demo: Gorilla at") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(WindowedRun, ReachesTheSamePositionsAsAHeadlessRunOfTheSameScript) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string script = temporaryPath("walk.json");
  // Up is held from frame 5 to 200, and Right and A are pressed in turn during that time, so the
  // runs are also compared with two keys down.
  std::ofstream(script) << R"({"events": [
    {"frame": 5, "key": "down", "name": "Up"},
    {"frame": 40, "key": "down", "name": "Right"},
    {"frame": 100, "key": "up", "name": "Right"},
    {"frame": 130, "key": "down", "name": "A"},
    {"frame": 170, "key": "up", "name": "A"},
    {"frame": 200, "key": "up", "name": "Up"}]})";
  // Both runs share these arguments, so --headless is the only option in which they differ.
  const std::string args = "--verbose --scene Demo --frames 240 --script '" + script + "'";
  const AppRun headless = runGravmoor("--headless " + args, false);
  const AppRun windowed = runGravmoor(args, true);
  std::filesystem::remove(script);
  ASSERT_EQ(headless.exitCode, 0) << headless.output;
  ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
  const std::vector<std::string> expected = gorillaLines(headless.output);
  // Without a fixed count, two runs that print no position at all would compare as equal, and
  // front() below needs a line to read. The next check likewise rules out a gorilla that stands
  // still in both.
  ASSERT_EQ(expected.size(), 4u) << headless.output;
  EXPECT_NE(expected.front(), expected.back()) << "the script should move the gorilla";
  EXPECT_EQ(gorillaLines(windowed.output), expected);
}

}  // namespace
