// The player's volume, mute and fullscreen choices are kept in the saved data
// and are there again in the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/audio/MasterVolume.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/PixelImage.h"
#include "tests/window/AppProcess.h"

namespace {

// Runs the game twice against one data directory and checks that what the first run's key presses
// changed still holds in the second. A script file feeds the keys to the first run, whose picture
// shows the screen size it drew for; the stored preferences are then read directly. The second run
// gets no script, so its log line and picture can only reflect what was saved. The directory is
// therefore emptied before the first run and removed only after the second.
TEST(WindowSettings, VolumeMuteAndFullscreenAreRememberedBetweenRuns) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string data = temporaryPath("settings-data");
  std::filesystem::remove_all(data);
  const std::string script = temporaryPath("settings-keys.json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game is started to read it.
  std::ofstream(script) << R"({"events": [
    {"frame": 4, "key": "down", "name": "-"}, {"frame": 5, "key": "up", "name": "-"},
    {"frame": 6, "key": "down", "name": "-"}, {"frame": 7, "key": "up", "name": "-"},
    {"frame": 8, "key": "down", "name": "M"}, {"frame": 9, "key": "up", "name": "M"},
    {"frame": 10, "key": "down", "name": "F11"}, {"frame": 11, "key": "up", "name": "F11"}]})";
  const std::string fullscreenShot = temporaryPath("settings-f11.png");
  const AppRun first = runGravmoor("--scene GamePlay --frames 30 --script '" + script + "' --data-dir '" + data +
                                       "' --screenshot '" + fullscreenShot + "'",
                                   true);
  // A failing ASSERT returns from the test at once, so the script is removed before the exit code
  // is checked.
  std::filesystem::remove(script);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // The test display has no window manager, so no resize event follows F11:
  // the game lays out for the size the window's drawable reports.
  const std::optional<gm::PixelImage> afterF11 = readPicture(fullscreenShot);
  std::filesystem::remove(fullscreenShot);
  ASSERT_TRUE(afterF11);
  EXPECT_EQ(glm::ivec2(afterF11->width, afterF11->height), glm::ivec2(1920, 1280))
      << "drawn for the whole screen after F11";
  {
    // The store is opened here only after the first process has ended, and closed before the
    // second one starts on the same directory.
    gm::PreferenceStore::open(data);
    EXPECT_FLOAT_EQ(gm::PreferenceStore::getFloat(gm::MasterVolume::kVolumeKey), 0.8f);
    EXPECT_EQ(gm::PreferenceStore::getInt(gm::MasterVolume::kMutedKey), 1);
    EXPECT_EQ(gm::PreferenceStore::getInt("platform.fullscreen"), 1);
    gm::PreferenceStore::close();
  }

  const std::string shot = temporaryPath("settings.png");
  const AppRun second =
      runGravmoor("--verbose --scene GamePlay --frames 10 --screenshot '" + shot + "' --data-dir '" + data + "'", true);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // The stored 0.8 appears as 80% in the log.
  EXPECT_NE(second.output.find("Sound: master volume 80%, muted"), std::string::npos) << second.output;
  const std::optional<gm::PixelImage> image = readPicture(shot);
  std::filesystem::remove(shot);
  std::filesystem::remove_all(data);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1920) << "the second run opens fullscreen on the test display";
  EXPECT_EQ(image->height, 1280);
}

}  // namespace
