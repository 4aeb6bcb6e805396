#include <cstdio>
#include <fstream>

#include "tests/hunt/HuntAutopilot.h"
#include "tests/hunt/HuntSceneTest.h"

namespace {

// Level 1 (three deer in two minutes), played with the on-screen stick and
// the attack button. Set GRAVMOOR_HUNT_SCRIPT to a path to keep the play as
// an input script.
TEST_F(HuntSceneTest, AScriptedPlayWinsLevelOne) {
  HuntAutopilot pilot(engine);
  const bool won = pilot.winLevel(60 * 120, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  std::printf("outcome: %s after %d frames, timer %s\n", won ? "level complete" : "not complete", pilot.framesPlayed(),
              level().TimerText->text.c_str());
  EXPECT_TRUE(won);
  EXPECT_TRUE(log.contains("Hunt level complete"));
  if (const char* path = std::getenv("GRAVMOOR_HUNT_SCRIPT")) std::ofstream(path) << pilot.scriptJson();
}

}  // namespace
