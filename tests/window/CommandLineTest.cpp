// What a user meets on the command line: the version, a mistyped scene, a
// machine without a display, a second copy on the same saved data, and the
// log lines shown by default and with --verbose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/services/DataFolderLock.h"
#include "tests/window/AppProcess.h"

namespace {

// Blank lines are not counted and a final newline adds none, so "a\n\nb\n" gives 2. Where the
// tests expect 1, the program must print its whole message on one line, with no usage text or log
// lines round it.
int lineCount(const std::string& text) {
  std::istringstream in(text);
  int lines = 0;
  for (std::string line; std::getline(in, line);) lines += line.empty() ? 0 : 1;
  return lines;
}

class CommandLine : public ::testing::Test {
 protected:
  // A skip raised in SetUp also keeps the test body from running, so no test tries to start a
  // binary that is not there.
  void SetUp() override {
    if (gravmoorPath().empty()) GTEST_SKIP() << "the gravmoor binary is not built";
  }
};

TEST_F(CommandLine, VersionPrintsTheProgramAndItsVersion) {
  const AppRun run = runGravmoor("--version", false);
  EXPECT_EQ(run.exitCode, 0);
  // Searching backwards from position 0 can only match at position 0, so this asks whether the
  // output begins with "gravmoor ", not merely whether it contains it.
  EXPECT_EQ(run.output.rfind("gravmoor ", 0), 0u) << run.output;
  EXPECT_EQ(lineCount(run.output), 1) << run.output;
}

TEST_F(CommandLine, AnUnknownSceneExitsTwoWithOneLineNamingTheGamesScenes) {
  struct Case {
    const char* game;
    bool windowed;
  };
  for (const Case c : {Case{"rampage", false}, Case{"rampage", true}, Case{"hunt", false}}) {
    // Only the windowed case needs Xvfb. Moving on to the next case keeps the headless ones
    // running, where GTEST_SKIP would return from the whole test and drop the hunt case with it.
    if (c.windowed && !xvfbAvailable()) continue;
    const AppRun run = runGravmoor(std::string("--game ") + c.game + " --scene Nope --frames 5", c.windowed);
    EXPECT_EQ(run.exitCode, 2) << c.game << (c.windowed ? " windowed\n" : " headless\n") << run.output;
    EXPECT_EQ(lineCount(run.output), 1) << run.output;
    EXPECT_NE(run.output.find("no scene \"Nope\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("its scenes are \""), std::string::npos) << run.output;
  }
}

TEST_F(CommandLine, WithoutADisplayTheWindowedGameSaysSoAndExitsThree) {
  // The variables are taken out of the child's environment, so the result is the same on a desktop
  // and on a build machine. SDL_VIDEODRIVER goes as well, since it could name a driver that needs
  // no display.
  const AppRun run = runGravmoor("--frames 5", false, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("no display found"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_EQ(lineCount(run.output), 1) << run.output;
}

TEST_F(CommandLine, ADisplayThatDoesNotAnswerIsNamedAndTheGameExitsThree) {
  // DISPLAY stays set here, unlike in the test above, but to a number where no X server is
  // expected to listen. WAYLAND_DISPLAY is removed so that a running Wayland session cannot be
  // used instead.
  const AppRun run = runGravmoor("--frames 5", false, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("the display \":987\" (DISPLAY) could not be opened"), std::string::npos) << run.output;
  EXPECT_EQ(lineCount(run.output), 1) << run.output;
}

TEST_F(CommandLine, EveryRefusedOptionExitsTwoWithOneLine) {
  const std::string shot = temporaryPath("headless-shot.png");
  struct Case {
    std::string arguments;
    const char* says;
  };
  // Each row pairs bad arguments with text the single line of output must contain. Where one
  // option needs another, that text is the absent one: "--screenshot x.png" has to bring up
  // "--frames", and "--shots-at 2" has to bring up "--screenshot". The loop puts --headless in
  // front of every row, which is what makes the last one a refusal.
  const Case cases[] = {
      {"--bogus", "--bogus"},
      {"--frames abc", "\"abc\" is not a number"},
      {"--frames 5 --width 10", "out of range"},
      {"--game chess", "chess"},
      {"--screenshot x.png", "--frames"},
      {"--frames 5 --shots-at 2", "--screenshot"},
      {"--frames 5 --script /nonexistent/script.json", "--script"},
      {"--frames 10 --screenshot '" + shot + "'", "a headless run draws nothing"},
  };
  for (const Case& c : cases) {
    const AppRun run = runGravmoor("--headless " + c.arguments, false);
    EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
    EXPECT_EQ(lineCount(run.output), 1) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
  }
  // Only the last row names this path. A refused run must leave no picture behind, as well as exit
  // with 2.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(CommandLine, HelpExitsZeroAndGivesTheHeadlessRunsFrameCount) {
  const AppRun run = runGravmoor("--help", false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("headless: 600"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--seed"), std::string::npos) << run.output;
}

TEST_F(CommandLine, ASecondCopyOnTheSameDataFolderIsToldSoAndExits) {
  const std::string folder = temporaryPath("locked-data");
  std::string error;
  // The test process itself plays the first copy. The lock object has to stay in a named variable
  // until the child has finished: an unused return value would be destroyed at the end of this
  // statement, before the second copy starts.
  const std::unique_ptr<gm::DataFolderLock> held = gm::DataFolderLock::acquire(folder, error);
  // Without the lock in hand the child's exit code would say nothing about a second copy, so the
  // test stops here.
  ASSERT_TRUE(held) << error;
  const AppRun run = runGravmoor("--headless --frames 5 --data-dir '" + folder + "'", false);
  EXPECT_EQ(run.exitCode, 5) << run.output;
  EXPECT_NE(run.output.find("another copy of the game is running"), std::string::npos) << run.output;
}

// A folder that cannot be used is bad input, not a second copy: a launcher reads 5 as "already running".
TEST_F(CommandLine, AnUnusableDataFolderExitsTwoNotBusy) {
  const std::string loop = temporaryPath("loop");
  // A link that points to itself never resolves, so it can be neither opened nor created as a
  // folder. "/dev/null" is the other kind of unusable path: it exists but is not a directory.
  std::filesystem::create_symlink(loop, loop);
  for (const std::string& folder : {loop, std::string("/dev/null")}) {
    SCOPED_TRACE(folder);
    const AppRun run = runGravmoor("--headless --frames 3 --data-dir '" + folder + "'", false);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("gravmoor: cannot use the data folder " + folder), std::string::npos) << run.output;
  }
}

TEST_F(CommandLine, DebugLinesShowOnlyWhenAskedFor) {
  const AppRun quiet = runGravmoor("--headless --scene GamePlay --frames 30", false);
  const AppRun verbose = runGravmoor("--headless --scene GamePlay --frames 30 --verbose", false);
  const AppRun byEnvironment = runGravmoor("--headless --scene GamePlay --frames 30", false, "GRAVMOOR_LOG=debug");
  // A run that failed at the start would print no "[debug]" either, so the quiet run must have
  // succeeded before the absence of such lines means anything. The other two runs look for lines
  // that are present and need no such guard.
  ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("[debug]"), std::string::npos) << quiet.output;
  EXPECT_NE(verbose.output.find("[debug]"), std::string::npos) << verbose.output;
  EXPECT_NE(byEnvironment.output.find("[debug]"), std::string::npos) << byEnvironment.output;
}

}  // namespace

namespace {

TEST_F(CommandLine, ABadScriptIsReportedOnceWithItsFileAndExitsTwo) {
  const std::string script = temporaryPath("bad-script.json");
  // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
  // and closed before the game opens it. "Enterprise" begins with "Enter", a name the next test
  // expects to be accepted, so matching only the start of a key name would let this script
  // through.
  std::ofstream(script) << R"({"events": [{"frame": 1, "key": "down", "name": "Enterprise"}]})";
  const AppRun run = runGravmoor("--headless --frames 5 --script '" + script + "'", false);
  std::filesystem::remove(script);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_EQ(lineCount(run.output), 1) << run.output;
  EXPECT_NE(run.output.find(script), std::string::npos) << run.output;
}

TEST_F(CommandLine, ScriptsMayNameKeysByTheirCommonAliases) {
  const std::string script = temporaryPath("alias-script.json");
  // The press and the release fall on frames 1 and 2, inside the run of 5.
  std::ofstream(script) << R"({"events": [{"frame": 1, "key": "down", "name": "Enter"},
                                          {"frame": 2, "key": "up", "name": "Enter"}]})";
  const AppRun run = runGravmoor("--headless --frames 5 --script '" + script + "'", false);
  std::filesystem::remove(script);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
