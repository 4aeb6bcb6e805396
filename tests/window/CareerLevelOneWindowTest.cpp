// The scripted win of career level 1 played in a real window: a player's
// touches are recorded headless in this process, then the window replays the
// script from stored progress that picks level 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Screen.h"
#include "platform/services/Application.h"
#include "tests/support/CareerLevel.h"
#include "tests/rampage_levels/CareerLevelOnePlayer.h"
#include "tests/window/AppProcess.h"

namespace {

// Counts matches that do not overlap, since each search starts behind the last match: "aa" is
// found twice in "aaaa". The searched text must not be empty, or the position would never move on.
int countOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// The touches of a winning run, and the frame it ended on.
std::string recordWinningScript(int& lastFrame) {
  gm::Screen::reset();  // the window's 1280 x 720
  gm::Application::setPlatform(gm::RuntimePlatform::Phone);
  gm::Engine engine{gm::EngineConfig{}};
  EXPECT_TRUE(openCareerLevel(engine, 1));
  CareerLevelOnePlayer player(engine);
  std::string failure;
  // Both have to agree: the player's own report and the result the game stored.
  const bool won = player.play(failure) && gm::PreferenceStore::getString("GameOver") == "LevelComplete";
  // The platform is set for the whole process, so it goes back to Desktop before anything is
  // checked.
  gm::Application::setPlatform(gm::RuntimePlatform::Desktop);
  EXPECT_TRUE(won) << failure;
  lastFrame = player.lastFrame();
  return player.script();
}

// The game runs as a process of its own, so the progress has to be saved to the folder and the
// store closed before it starts.
void storeProgress(const std::filesystem::path& folder) {
  gm::PreferenceStore::open(folder);
  gm::PreferenceStore::setInt("Level", 1);
  gm::PreferenceStore::setInt("tutorial", 1);
  gm::PreferenceStore::save();
  gm::PreferenceStore::close();
}

TEST(CareerLevelOneWindow, TheScriptWinsTheLevelInAWindowAndTheResultsScreenShows) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  int lastFrame = 0;
  const std::string script = temporaryPath("career-level1.json");
  // The recording uses the preference store too, so it comes before storeProgress. The temporary
  // stream closes with this statement, so the script is complete on disk when the game reads it.
  std::ofstream(script) << recordWinningScript(lastFrame);
  const std::filesystem::path data = temporaryPath("career-level1-data");
  std::filesystem::remove_all(data);
  storeProgress(data);
  const std::string shot = temporaryPath("career-level1-results.png");
  // The 90 frames after the winning one give the results screen time to show. The run uses the
  // test's own data folder, so that what the game saved can be read afterwards.
  const AppRun run =
      runGravmoor("--verbose --scene GamePlay --frames " + std::to_string(lastFrame + 90) + " --data-dir '" +
                      data.string() + "' --script '" + script + "' --screenshot '" + shot + "'",
                  true);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  EXPECT_EQ(countOf(run.output, "colision detectedLION"), 2) << "the lion, once announced";
  EXPECT_GE(countOf(run.output, "colision detectedDeer new2"), 2) << "both deer";
  EXPECT_TRUE(std::filesystem::exists(shot));
  // Opened again from disk, because the win was stored by the other process.
  gm::PreferenceStore::open(data);
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "LevelComplete");
  EXPECT_GT(gm::PreferenceStore::getInt("Earning"), 0);
  gm::PreferenceStore::close();
  // Reached only when the asserts held; after a failed run the script and the data stay for a
  // look.
  std::filesystem::remove_all(data);
  std::filesystem::remove(shot);
  std::filesystem::remove(script);
}

}  // namespace
