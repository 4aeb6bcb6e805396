// The scripted win of career level 1 played in a real window: the same script
// the headless career test replays, from stored progress that picks level 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "tests/window/AppProcess.h"

namespace {

int countOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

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
  const std::filesystem::path data = temporaryPath("career-level1-data");
  std::filesystem::remove_all(data);
  storeProgress(data);
  const std::string shot = temporaryPath("career-level1-results.png");
  const std::string script = std::string(GRAVMOOR_SOURCE_DIR) + "/docs/rampage_career_level1_window.json";
  const AppRun run = runGravmoor("--verbose --scene GamePlay --frames 3960 --data-dir '" + data.string() +
                                     "' --script '" + script + "' --screenshot '" + shot + "'",
                                 true);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  EXPECT_EQ(countOf(run.output, "colision detectedLION"), 2) << "the lion, once announced";
  EXPECT_GE(countOf(run.output, "colision detectedDeer new2"), 2) << "both deer";
  EXPECT_TRUE(std::filesystem::exists(shot));
  gm::PreferenceStore::open(data);
  EXPECT_EQ(gm::PreferenceStore::getString("GameOver"), "LevelComplete");
  EXPECT_GT(gm::PreferenceStore::getInt("Earning"), 0);
  gm::PreferenceStore::close();
  std::filesystem::remove_all(data);
  std::filesystem::remove(shot);
}

}  // namespace
