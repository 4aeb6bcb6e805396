#include <cstdio>
#include <fstream>

#include "platform/input/ScriptedInputSource.h"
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

// The play kept in docs/, which the window tests replay: it must still win the
// scene as it is. Regenerate it with the test above when the scene changes.
TEST_F(HuntSceneTest, TheKeptScriptOfThatPlayStillWinsLevelOne) {
  gm::ScriptedInputSource::Loaded script =
      gm::ScriptedInputSource::fromFile(std::string(GRAVMOOR_SOURCE_DIR) + "/docs/hunt_level1_win.json");
  ASSERT_TRUE(script.ok()) << script.error;
  // The scene was opened two frames ago, as the app's first frames are.
  engine.input().addSource(script.source);
  engine.runFrames(3600);
  EXPECT_TRUE(level().currentLevel().LevelCompleteCheck());
  EXPECT_TRUE(log.contains("Hunt kill: Deer 03 / 03"));
}

}  // namespace
