// A normal run of each game, as a new player starts it (the consent question
// answered, then the first menu for a while), reaches nothing beyond this
// machine: no connection and no name lookup, checked under strace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/window/AppProcess.h"

namespace {

// A process can have one tracer only: under `make test-offline` the whole
// suite already runs under strace, which checks these runs as well.
bool underATracer() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

// Down shows the focus, Left picks Agree, Return answers; the menu then runs.
constexpr const char* kAnswerConsent =
    R"({"events": [{"frame": 5, "key": "down", "name": "Down"}, {"frame": 6, "key": "up", "name": "Down"},
                   {"frame": 10, "key": "down", "name": "Left"}, {"frame": 11, "key": "up", "name": "Left"},
                   {"frame": 15, "key": "down", "name": "Return"}, {"frame": 16, "key": "up", "name": "Return"}]})";

class NoNetworkTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (gravmoorPath().empty()) GTEST_SKIP() << "the gravmoor binary is not built";
    if (std::system("command -v strace > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    if (underATracer()) GTEST_SKIP() << "already traced: the outer no-network check covers these runs";
    if (GetParam() && !xvfbAvailable()) GTEST_SKIP() << "no xvfb-run";
    std::ofstream(folder.path() / "answer.json") << kAnswerConsent;
  }
  AppRun runUnderCheck(const std::string& game, const std::string& extra = "", int frames = 240) {
    const std::string check = "'" + std::string(GRAVMOOR_SOURCE_DIR) + "/tools/no-network-check.sh' env";
    const std::string data = (folder.path() / game).string();
    return runGravmoor("--game " + game + " --frames " + std::to_string(frames) + " --script '" +
                           (folder.path() / "answer.json").string() + "' --data-dir '" + data + "' --verbose" + extra +
                           (GetParam() ? "" : " --headless"),
                       GetParam(), check);
  }
  gm::test::TempFolder folder;
};

TEST_P(NoNetworkTest, EachGameWithoutAPromotionServerMakesNoConnectionAndNoLookup) {
  for (const char* game : {"rampage", "hunt"}) {
    SCOPED_TRACE(game);
    const AppRun run = runUnderCheck(game);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("0 beyond 127.0.0.1, 0 name lookups"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the promotion download is off"), std::string::npos) << "the menu was reached";
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  }
}

// The check itself: a promotion server named by a host is looked up, and the check says so.
TEST_P(NoNetworkTest, APromotionServerByNameIsCaughtLookingItUp) {
  std::ofstream(folder.path() / "settings.json") << R"({"promotionServer": "https://promo.gravmoor.example/cp/"})";
  // Long enough for the download's resolver thread to run on a busy machine (a window runs in real time).
  const AppRun run = runUnderCheck("rampage", " --settings '" + (folder.path() / "settings.json").string() + "'",
                                   GetParam() ? 240 : 3000);
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("reaches beyond this machine"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindowed, NoNetworkTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Windowed" : "Headless"; });

}  // namespace
