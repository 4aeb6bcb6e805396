// A session recorded in a window (real, varying frame times) replays headless
// to the same end; an error writes the recording so far; markers; refused paths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/window/AppProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string quotedPath(const fs::path& path) { return "'" + path.string() + "'"; }

Json readJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

std::string readText(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

struct RecordedGame {
  const char* name;
  std::string arguments;  // the game, scene and input of the window session
  const char* scoreKey;   // a saved value the session is sure to set, or none
};

TEST(RecordReplay, AWindowSessionOfEachGameReplaysHeadlessToTheSameEnd) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string docs = std::string(GRAVMOOR_SOURCE_DIR) + "/docs/";
  const RecordedGame games[] = {
      {"rampage", "--scene GamePlay --frames 700 --script '" + docs + "rampage_free_play_window.json'", "scoreValue"},
      {"hunt", "--game hunt --scene GamePlay --frames 600 --script '" + docs + "hunt_level1_win.json'", nullptr},
  };
  for (const RecordedGame& game : games) {
    SCOPED_TRACE(game.name);
    const gm::test::TempFolder folder;
    const fs::path recording = folder.path() / "session.json";
    const fs::path replayed = folder.path() / "replayed.json";
    const AppRun window = runGravmoor(game.arguments + " --record " + quotedPath(recording), true);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    // Only the recording: its game, scene, seed, screen, frames and times.
    const AppRun replay = runGravmoor(
        "--headless --verbose --script " + quotedPath(recording) + " --record " + quotedPath(replayed), false);
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("Replay: ends as the recording did"), std::string::npos) << replay.output;

    const Json original = readJson(recording);
    const Json again = readJson(replayed);
    ASSERT_TRUE(original.is_object() && again.is_object());
    EXPECT_EQ(original["game"], game.name);
    EXPECT_EQ(original["windowed"], true);
    EXPECT_EQ(original["screen"], Json::array({1280, 720}));
    const std::set<int> times(original["frameTimes"].begin(), original["frameTimes"].end());
    EXPECT_GT(times.size(), 5u) << "a window's frame times vary";
    EXPECT_EQ(again["frameTimes"], original["frameTimes"]) << "the replay steps the recorded times";
    EXPECT_EQ(again["end"]["frame"], original["end"]["frame"]);
    EXPECT_EQ(again["end"]["saved"], original["end"]["saved"]);
    EXPECT_EQ(again["end"]["objects"], original["end"]["objects"]);
    EXPECT_GT(original["end"]["objects"].size(), 20u);
    if (game.scoreKey != nullptr) {
      EXPECT_GT(original["end"]["saved"].value(game.scoreKey, 0), 0);
    }
  }
}

TEST(RecordReplay, AReplayThatEndsElsewhereSaysWhat) {
  const gm::test::TempFolder folder;
  const fs::path recording = folder.path() / "session.json";
  const std::string script = std::string(GRAVMOOR_SOURCE_DIR) + "/docs/rampage_free_play_window.json";
  ASSERT_EQ(
      runGravmoor(
          "--headless --scene GamePlay --frames 500 --script '" + script + "' --record " + quotedPath(recording), false)
          .exitCode,
      0);
  const AppRun shorter = runGravmoor("--headless --frames 400 --script " + quotedPath(recording), false);
  EXPECT_NE(shorter.output.find("Replay: ends differently from the recording: /frame was 500 and is 400"),
            std::string::npos)
      << shorter.output;
}

// Where the gorilla ends after a headless run of the script.
Json gorillaAfter(const std::string& events, const fs::path& folder, const char* name) {
  const fs::path script = folder / (std::string(name) + ".json");
  const fs::path recording = folder / (std::string(name) + "-recorded.json");
  std::ofstream(script) << R"({"game": "rampage", "scene": "GamePlay", "frames": 150, "events": [)" << events << "]}";
  const AppRun run =
      runGravmoor("--headless --script " + quotedPath(script) + " --record " + quotedPath(recording), false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const Json recorded = readJson(recording);
  for (const Json& object : recorded["end"]["objects"]) {
    if (object[0] == "Gorilla Player") return object;
  }
  return nullptr;
}

TEST(RecordReplay, AReplayLosesFocusWhereTheWindowDidAndLetsGoOfTheKeys) {
  const gm::test::TempFolder folder;
  const std::string walk = R"({"frame": 5, "key": "down", "name": "W"})";
  const Json lostFocus =
      gorillaAfter(walk + R"(, {"frame": 60, "focus": false}, {"frame": 90, "focus": true})", folder.path(), "focus");
  const Json letGo = gorillaAfter(walk + R"(, {"frame": 60, "key": "up", "name": "W"})", folder.path(), "up");
  const Json walkedOn = gorillaAfter(walk, folder.path(), "on");
  ASSERT_TRUE(lostFocus.is_array());
  EXPECT_EQ(lostFocus, letGo);
  EXPECT_NE(lostFocus, walkedOn);
}

TEST(RecordReplay, AReplayRunsOnTheClockOfItsRecordingAndARecordingNamesItsClock) {
  const gm::test::TempFolder folder;
  const fs::path script = folder.path() / "menu.json";
  const fs::path recording = folder.path() / "again.json";
  std::ofstream(script) << R"({"game": "hunt", "scene": "Menu", "clock": "01/01/2020 23:59:58", "frames": 200,
                                "events": []})";
  const AppRun run =
      runGravmoor("--headless --script " + quotedPath(script) + " --record " + quotedPath(recording), false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Json recorded = readJson(recording);
  EXPECT_EQ(recorded["clock"], "01/01/2020 23:59:58");
  // The daily reward keeps the day it saw.
  EXPECT_EQ(recorded["end"]["saved"]["LastDateTime"], "01/01/2020 23:59:58");
}

struct Fault {
  const char* kind;
  bool stops;         // the game ends at the fault
  int framesWritten;  // in the recording the error wrote
};

TEST(RecordReplay, AnErrorWritesTheRecordingSoFarAndSaysWhere) {
  const Fault faults[] = {{"throw", true, 41}, {"abort", true, 41}, {"error", false, 120}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.kind);
    const gm::test::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path script = folder.path() / "keys.json";
    std::ofstream(script) << R"({"events": [{"frame": 10, "key": "down", "name": "W"}]})";
    const AppRun run = runGravmoor(
        "--headless --scene GamePlay --frames 120 --script " + quotedPath(script) + " --data-dir " + quotedPath(data),
        false, std::string("GRAVMOOR_FAULT=") + fault.kind + "@40");
    const fs::path written = data / "error-recording.json";
    EXPECT_NE(run.output.find("the recording so far is in " + written.string()), std::string::npos) << run.output;
    if (std::string(fault.kind) == "throw") {
      EXPECT_EQ(run.exitCode, 6) << run.output;
      EXPECT_NE(run.output.find("stopped on an error: a test fault at frame 40"), std::string::npos) << run.output;
    } else {
      EXPECT_EQ(run.exitCode == 0, !fault.stops) << run.output;
    }
    const Json recording = readJson(written);
    ASSERT_TRUE(recording.is_object()) << readText(written);
    EXPECT_EQ(recording["frames"], fault.framesWritten);
    EXPECT_EQ(recording["events"][0]["name"], "W");
    EXPECT_EQ(recording["scene"], "GamePlay");
    // One file is the whole report: it replays.
    const AppRun replay = runGravmoor("--headless --script " + quotedPath(written), false);
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
  }
}

TEST(RecordReplay, AMarkerIsRecordedAtItsFrameAndTheReplaySaysSo) {
  const gm::test::TempFolder folder;
  const fs::path script = folder.path() / "mark.json";
  const fs::path recording = folder.path() / "session.json";
  std::ofstream(script) << R"({"events": [{"frame": 50, "key": "down", "name": "F4"},
                                           {"frame": 51, "key": "up", "name": "F4"}]})";
  const AppRun run = runGravmoor("--headless --verbose --scene GamePlay --frames 80 --script " + quotedPath(script) +
                                     " --record " + quotedPath(recording),
                                 false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Recording: Marker 1 at frame 50"), std::string::npos) << run.output;
  const Json recorded = readJson(recording);
  Json markers = Json::array();
  for (const Json& e : recorded["events"]) {
    if (e.contains("marker")) markers.push_back(e);
  }
  EXPECT_EQ(markers, Json::parse(R"([{"frame": 50, "marker": 1}])"));
  const AppRun replay = runGravmoor("--headless --verbose --script " + quotedPath(recording), false);
  EXPECT_NE(replay.output.find("Replay: marker 1 at frame 50"), std::string::npos) << replay.output;
}

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(RecordReplay, ARefusedRecordingPathSaysWhyOnceAndTouchesNothing) {
  const gm::test::TempFolder folder;
  const fs::path dir = folder.path() / "a folder";
  const fs::path fifo = folder.path() / "pipe";
  const fs::path readOnly = folder.path() / "read-only";
  fs::create_directories(dir);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(readOnly);
  std::ofstream(readOnly / "kept.json") << "an earlier recording";
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root writes in any folder; the read-only case runs as nobody then.
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  fs::permissions(data, fs::perms::all);
  fs::permissions(folder.path(), fs::perms::all);
  const std::string asUser = geteuid() == 0 ? kAsNobody : "";
  // As root, the read-only case needs nobody, who may not reach this build.
  const bool readOnlyCaseRuns = geteuid() != 0 || nobodyCanRunGravmoor();
  // The player's save and what the store keeps beside it, named through a "." and a link to the folder.
  std::ofstream(data / "preferences.sqlite") << "the player's progress";
  const fs::path dataLink = folder.path() / "link to data";
  fs::create_directory_symlink(data, dataLink);
  // A link at the path would be replaced by the file, not followed.
  std::ofstream(folder.path() / "target.json") << "the link's file";
  const fs::path toFile = folder.path() / "to-file.json";
  const fs::path dangling = folder.path() / "dangling.json";
  const fs::path loop = folder.path() / "loop.json";
  fs::create_symlink(folder.path() / "target.json", toFile);
  fs::create_symlink(folder.path() / "nowhere.json", dangling);
  fs::create_symlink(loop, loop);
  const auto refused = [](const fs::path& file, const std::string& why) {
    return "--record " + file.string() + ": " + why;
  };
  const auto ownFile = [&](const fs::path& file) {
    return refused(file, "is the game's own " + file.filename().string() + " in its data folder; give another name");
  };
  struct Case {
    fs::path file;
    std::string says;
    std::string environment;
  };
  const Case cases[] = {
      {dir, refused(dir, "is a folder"), ""},
      {fifo, refused(fifo, "is not a regular file"), ""},
      {folder.path() / "missing" / "session.json",
       refused(folder.path() / "missing" / "session.json",
               "cannot be created: the folder " + (folder.path() / "missing").string() + " does not exist"),
       ""},
      {readOnly / "kept.json",
       refused(readOnly / "kept.json", "cannot be created in " + readOnly.string() + " (Permission denied)"), asUser},
      {"", "--record needs a file name", ""},
      {data / "." / "preferences.sqlite", ownFile(data / "." / "preferences.sqlite"), ""},
      {dataLink / "preferences.sqlite-wal", ownFile(dataLink / "preferences.sqlite-wal"), ""},
      {data / "preferences.sqlite-shm", ownFile(data / "preferences.sqlite-shm"), ""},
      {data / "preferences.sqlite-journal", ownFile(data / "preferences.sqlite-journal"), ""},
      {data / "gravmoor.lock", ownFile(data / "gravmoor.lock"), ""},
      {toFile, refused(toFile, "is a symbolic link"), ""},
      {dangling, refused(dangling, "is a symbolic link"), ""},
      {loop, refused(loop, "is a symbolic link"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    if (c.file == readOnly / "kept.json" && !readOnlyCaseRuns) continue;
    const AppRun run = runGravmoor(
        "--headless --scene GamePlay --frames 5 --data-dir " + quotedPath(data) + " --record " + quotedPath(c.file),
        false, c.environment);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(lineCount(run.output), 1) << run.output;
    EXPECT_NE(run.output.find("gravmoor: " + c.says), std::string::npos) << run.output;
  }
  EXPECT_EQ(readText(data / "preferences.sqlite"), "the player's progress");
  EXPECT_EQ(readText(folder.path() / "target.json"), "the link's file");
  EXPECT_TRUE(fs::is_symlink(toFile) && fs::is_symlink(dangling) && fs::is_symlink(loop));
  EXPECT_FALSE(fs::exists(data / "error-recording.json"));
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
  EXPECT_EQ(readText(readOnly / "kept.json"), "an earlier recording");
  EXPECT_EQ(std::distance(fs::directory_iterator(readOnly), fs::directory_iterator()), 1);
}

TEST(RecordReplay, ALongLegalNameIsWrittenWhole) {
  const gm::test::TempFolder folder;
  const fs::path file = folder.path() / (std::string(250, 'a') + ".json");
  const AppRun run = runGravmoor(
      "--headless --frames 5 --data-dir " + quotedPath(folder.path() / "data") + " --record " + quotedPath(file),
      false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readJson(file)["frames"], 5) << run.output;
}

// The folder let the check's probe in but refuses the rename at the end: the
// session goes to the data folder, and the exit code says the file was not written.
TEST(RecordReplay, ARecordingRefusedAtTheEndIsKeptInTheDataFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave another user's file in a sticky folder";
  if (!nobodyCanRunGravmoor()) GTEST_SKIP() << "the user nobody cannot reach this build to run the game";
  const gm::test::TempFolder folder;
  const fs::path shared = folder.path() / "shared";
  const fs::path data = folder.path() / "data";
  fs::create_directories(shared);
  fs::create_directories(data);
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(data, fs::perms::all);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path theirs = shared / "theirs.json";
  std::ofstream(theirs) << "another user's file";
  const AppRun run =
      runGravmoor("--headless --frames 5 --data-dir " + quotedPath(data) + " --record " + quotedPath(theirs), false,
                  kAsNobody);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("could not write " + theirs.string() + " (Operation not permitted); the recording is in " +
                            (data / "error-recording.json").string()),
            std::string::npos)
      << run.output;
  EXPECT_EQ(readJson(data / "error-recording.json")["frames"], 5);
  EXPECT_EQ(readText(theirs), "another user's file");
}

}  // namespace
