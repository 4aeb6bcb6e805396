// The whole process's heap calls (malloc and its kin from every thread: the
// game, SDL, the GL driver) per steady windowed frame, counted by a preloaded
// library, against a bare SDL + GL loop's that only clears and swaps. Frames
// are counted as the difference of two runs of different lengths, so start-up
// and exit cancel out.
//
// The game's own code makes next to none (a finer mesh made the first time
// an animal comes close enough for it, the physics step's rare ones); nearly all are
// Mesa's software driver's, which allocates for every draw call and for every
// instance an instanced call draws (a loop drawing 100 instances in one call
// makes about 100 more a frame than the bare loop, and one for about every
// 800 indices a call draws), so the figure follows what the scene shows.
// Parts that stand still are drawn together in one call. Each scene is held
// to half as much again as it makes now above the bare loop (free play 246,
// hunt level 1 368 to 418 as its views change, the menus 63 and 58): a step
// back such as an allocation for every part drawn, vertices sent again with
// every draw, or still scenery drawn as instances again, shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/window/AppProcess.h"

namespace {

constexpr int kShortRun = 120;
constexpr int kLongRun = 360;

std::string counterEnvironment(const std::string& program, const std::string& file) {
  return std::string("LD_PRELOAD='") + GRAVMOOR_HEAP_CALLS_LIBRARY + "' GRAVMOOR_HEAP_CALLS_PROGRAM=" + program +
         " GRAVMOOR_HEAP_CALLS_FILE='" + file + "'";
}

long readCount(const std::string& file) {
  std::ifstream in(file);
  long calls = -1;
  in >> calls;
  return calls;
}

long gameHeapCalls(const std::string& arguments, int frames, const gm::test::TempFolder& folder) {
  const std::string file = (folder.path() / "game-calls").string();
  const AppRun run =
      runGravmoor(arguments + " --frames " + std::to_string(frames), true, counterEnvironment("gravmoor", file));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return readCount(file);
}

long bareLoopHeapCalls(int frames, const gm::test::TempFolder& folder) {
  const std::string file = (folder.path() / "bare-calls").string();
  const std::string command = counterEnvironment("gravmoor_bare_gl_loop", file) +
                              " LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -n " + std::to_string(300 + getpid() % 600) +
                              " -s '-screen 0 1920x1280x24' '" + GRAVMOOR_BARE_GL_LOOP + "' " + std::to_string(frames) +
                              " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return readCount(file);
}

double perFrame(long shortRun, long longRun) {
  return static_cast<double>(longRun - shortRun) / static_cast<double>(kLongRun - kShortRun);
}

struct Scene {
  const char* name;
  const char* arguments;
  double allowedAboveBareLoop;  // the driver's, for what the scene draws
};

class HeapCallsPerWindowedFrame : public testing::TestWithParam<Scene> {};

TEST_P(HeapCallsPerWindowedFrame, StayWithinTheirMeasuredFigureAboveTheBareLoop) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own allocator cannot sit under a preloaded one";
#endif
  if (!xvfbAvailable()) GTEST_SKIP() << "no xvfb-run";
  const gm::test::TempFolder folder;
  const double bare = perFrame(bareLoopHeapCalls(kShortRun, folder), bareLoopHeapCalls(kLongRun, folder));
  const double game = perFrame(gameHeapCalls(GetParam().arguments, kShortRun, folder),
                               gameHeapCalls(GetParam().arguments, kLongRun, folder));
  EXPECT_LE(game, bare + GetParam().allowedAboveBareLoop)
      << GetParam().name << ": " << game << " heap calls a frame, the bare loop " << bare;
  std::printf("%s: %.2f heap calls a frame, the bare loop %.2f\n", GetParam().name, game, bare);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeapCallsPerWindowedFrame,
                         testing::Values(Scene{"rampage free play", "--scene GamePlay", 355},
                                         Scene{"hunt level 1", "--game hunt --scene GamePlay", 610},
                                         Scene{"rampage menu", "--scene Mainmenu2", 80},
                                         Scene{"hunt menu", "--game hunt --scene Menu", 72}),
                         [](const testing::TestParamInfo<Scene>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

}  // namespace
