// A session recorded in a window (real, varying frame times) replays headless
// to the same end; an error writes the recording so far; markers; refused paths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>
#include <chrono>
#include <sstream>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Preferences.h"
#include "tests/support/TempFolder.h"
#include "tests/window/AppProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Single quotes keep a path with spaces, such as "a folder" below, as one argument on the command
// line. The path itself must not hold a single quote.
std::string quotedPath(const fs::path& path) { return "'" + path.string() + "'"; }

Json readJson(const fs::path& file) {
  std::ifstream in(file);
  // The last argument turns exceptions off: a missing or broken file gives a discarded value, for
  // which is_object() is false. Tests that may meet one check that before they look anything up.
  return Json::parse(in, nullptr, false);
}

std::string readText(const fs::path& file) {
  std::stringstream text;
  // A file that cannot be opened gives an empty text, so comparing with known contents also proves
  // that the file is there.
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The data folder's error recordings, by name.
std::vector<fs::path> errorRecordingsIn(const fs::path& data) {
  std::vector<fs::path> found;
  // The iterator throws if the folder does not exist, so the data folder must have been made by
  // the test or by the run before this is called.
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    // Both ends of the name count: "error-recording-notes.txt" fails on its extension, and
    // "error-recording.json" on the dash that the prefix ends in.
    if (name.rfind("error-recording-", 0) == 0 && entry.path().extension() == ".json") found.push_back(entry.path());
  }
  // A folder is listed in no fixed order; sorting makes the result the same each time.
  std::sort(found.begin(), found.end());
  return found;
}

struct RecordedGame {
  const char* name;
  std::string arguments;  // the game, scene and input of the window session
  const char* scoreKey;   // a saved value the session is sure to set, or none
};

TEST(RecordReplay, AWindowSessionOfEachGameReplaysHeadlessToTheSameEnd) {
  // A machine without a virtual display skips the test, while a missing binary fails it.
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  ASSERT_FALSE(gravmoorPath().empty()) << "the gravmoor binary is not built";
  const std::string docs = std::string(GRAVMOOR_SOURCE_DIR) + "/docs/";
  const RecordedGame games[] = {
      {"rampage", "--scene GamePlay --frames 700 --script '" + docs + "rampage_free_play_window.json'", "scoreValue"},
      {"hunt", "--game hunt --scene GamePlay --frames 600 --script '" + docs + "hunt_level1_win.json'", nullptr},
  };
  for (const RecordedGame& game : games) {
    SCOPED_TRACE(game.name);
    // A new folder for each game, so neither can pass on the files of the other.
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
    // The set keeps each different time once. Steps of one fixed length would leave a single
    // entry, so more than five show that the session really ran on varying times.
    const std::set<int> times(original["frameTimes"].begin(), original["frameTimes"].end());
    EXPECT_GT(times.size(), 5u) << "a window's frame times vary";
    EXPECT_EQ(again["frameTimes"], original["frameTimes"]) << "the replay steps the recorded times";
    EXPECT_EQ(again["end"]["frame"], original["end"]["frame"]);
    EXPECT_EQ(again["end"]["saved"], original["end"]["saved"]);
    // The end is compared part by part: the frame, the saved values and the objects. Two empty
    // object lists would also be equal, which the count below rules out.
    EXPECT_EQ(again["end"]["objects"], original["end"]["objects"]);
    EXPECT_GT(original["end"]["objects"].size(), 20u);
    if (game.scoreKey != nullptr) {
      // A key that was never saved reads as 0 and fails here, so the session must both save a
      // score and earn one.
      EXPECT_GT(original["end"]["saved"].value(game.scoreKey, 0), 0);
    }
  }
}

// Every saved value in a data folder's store, by key.
std::map<std::string, gm::PreferenceValue> savedIn(const fs::path& data) {
  std::map<std::string, gm::PreferenceValue> saved;
  // The store is open just until this function returns, so none is held here while the next game
  // runs on the same folder. The map orders entries by key, which lets two readings be compared
  // whatever order the store lists them in.
  const auto store = gm::Preferences::openFile(data / gm::PreferenceStore::kFileName);
  for (const gm::PreferenceChange& entry : store->values()) saved[entry.key] = entry.value;
  return saved;
}

// A left-handed player at another interface size, deep in the career: the
// stick sits elsewhere and the level is another, so a replay on a fresh store
// would go elsewhere. It runs on the values the recording started with, in
// memory, wherever it is replayed, and the player's own store is left as it was.
TEST(RecordReplay, AReplayRunsOnTheSavedValuesItsSessionStartedWith) {
  if (!xvfbAvailable()) GTEST_SKIP() << "xvfb-run is not installed";
  const gm::test::TempFolder folder;
  const fs::path player = folder.path() / "player";
  fs::create_directories(player);
  {
    // The block ends the life of this store before the game is started on the same folder.
    const auto store = gm::Preferences::openFile(player / gm::PreferenceStore::kFileName);
    store->setInt("platform.leftHanded", 1);
    // 1.25 has an exact binary form, so it comes back equal after passing through a float and the
    // JSON text. A value such as 1.1 would not compare equal to its double.
    store->setFloat("platform.uiScale", 1.25f);
    store->setInt("Level", 3);
    store->setInt("UnlockedLevel", 6);
    store->setInt("TotalEarning", 4200);
  }
  const fs::path recording = folder.path() / "session.json";
  const std::string script = std::string(GRAVMOOR_SOURCE_DIR) + "/docs/rampage_free_play_window.json";
  const AppRun window = runGravmoor("--scene GamePlay --frames 500 --data-dir " + quotedPath(player) + " --script '" +
                                        script + "' --record " + quotedPath(recording),
                                    true);
  ASSERT_EQ(window.exitCode, 0) << window.output;
  const Json recorded = readJson(recording);
  // These are the values from before the first frame, not those the session ended with, and a
  // replay needs them to begin in the same state.
  EXPECT_EQ(recorded["preferences"]["platform.leftHanded"], 1);
  EXPECT_EQ(recorded["preferences"]["platform.uiScale"], 1.25);
  EXPECT_EQ(recorded["preferences"]["Level"], 3);

  const fs::path fresh = folder.path() / "fresh";
  // This folder does not exist yet and holds none of the player's values, so matching the recorded
  // end depends on what the recording carries.
  const AppRun elsewhere =
      runGravmoor("--headless --verbose --data-dir " + quotedPath(fresh) + " --script " + quotedPath(recording), false);
  EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.output;
  EXPECT_NE(elsewhere.output.find("Replay: ends as the recording did"), std::string::npos) << elsewhere.output;
  EXPECT_FALSE(fs::exists(fresh / gm::PreferenceStore::kFileName)) << "a replay writes no store";

  // In the player's own folder, whose store now holds what the session ended in.
  const auto before = savedIn(player);
  const AppRun own = runGravmoor(
      "--headless --verbose --data-dir " + quotedPath(player) + " --script " + quotedPath(recording), false);
  EXPECT_NE(own.output.find("Replay: ends as the recording did"), std::string::npos) << own.output;
  // Compares the values themselves instead of the file's bytes, since it is the player's progress
  // that must stay the same.
  EXPECT_EQ(savedIn(player), before);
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
  // The frame count on the command line wins over the 500 in the recording, which forces a
  // different end.
  const AppRun shorter = runGravmoor("--headless --frames 400 --script " + quotedPath(recording), false);
  // The message gives the place of the value within the recorded end, then the recorded value and
  // the one reached.
  EXPECT_NE(shorter.output.find("Replay: ends differently from the recording: /frame was 500 and is 400"),
            std::string::npos)
      << shorter.output;
}

// Where the gorilla ends after a headless run of the script.
Json gorillaAfter(const std::string& events, const fs::path& folder, const char* name) {
  // The name keeps the files of several runs apart, so they can share one folder.
  const fs::path script = folder / (std::string(name) + ".json");
  const fs::path recording = folder / (std::string(name) + "-recorded.json");
  // The script itself carries the game, the scene and the length of the run, so the command line
  // needs nothing more than its path.
  std::ofstream(script) << R"({"game": "rampage", "scene": "GamePlay", "frames": 150, "events": [)" << events << "]}";
  const AppRun run =
      runGravmoor("--headless --script " + quotedPath(script) + " --record " + quotedPath(recording), false);
  // An ASSERT would return without a value, which a function returning Json cannot do. A failed
  // run is therefore noted here and the search still goes on.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const Json recorded = readJson(recording);
  for (const Json& object : recorded["end"]["objects"]) {
    // The first element of an entry is the object's name. The whole entry is returned, so callers
    // compare everything recorded about the gorilla.
    if (object[0] == "Gorilla Player") return object;
  }
  // Turns into a JSON null, which a caller can tell from an entry by is_array().
  return nullptr;
}

TEST(RecordReplay, AReplayLosesFocusWhereTheWindowDidAndLetsGoOfTheKeys) {
  const gm::test::TempFolder folder;
  const std::string walk = R"({"frame": 5, "key": "down", "name": "W"})";
  // All three runs hold W from frame 5. The first loses focus at 60 and regains it at 90, the
  // second lets go of W at 60, and the third keeps walking. If the first two end alike, losing
  // focus released the key and regaining it did not press it again.
  const Json lostFocus =
      gorillaAfter(walk + R"(, {"frame": 60, "focus": false}, {"frame": 90, "focus": true})", folder.path(), "focus");
  const Json letGo = gorillaAfter(walk + R"(, {"frame": 60, "key": "up", "name": "W"})", folder.path(), "up");
  const Json walkedOn = gorillaAfter(walk, folder.path(), "on");
  // Without this, two runs that both lost the gorilla would give two nulls and count as equal.
  ASSERT_TRUE(lostFocus.is_array());
  EXPECT_EQ(lostFocus, letGo);
  // Shows that stopping at frame 60 makes a difference to the end at all; otherwise the equality
  // above would prove nothing.
  EXPECT_NE(lostFocus, walkedOn);
}

TEST(RecordReplay, AReplayRunsOnTheClockOfItsRecordingAndARecordingNamesItsClock) {
  const gm::test::TempFolder folder;
  const fs::path script = folder.path() / "menu.json";
  const fs::path recording = folder.path() / "again.json";
  // A fixed moment in the past, which the machine's own clock cannot give. The recording has to
  // carry it on, and the value saved by the game has to come from it.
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
  // With the fault at frame 40 and frames counted from 0, a game that stops there has written
  // frames 0 to 40, which makes 41. One that carries on writes the full 120 of the run.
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
    // The fault is set through the environment of this run alone, with the frame after the "@".
    // The replay below is started without it.
    const AppRun run = runGravmoor(
        "--headless --scene GamePlay --frames 120 --script " + quotedPath(script) + " --data-dir " + quotedPath(data),
        false, std::string("GRAVMOOR_FAULT=") + fault.kind + "@40");
    const std::vector<fs::path> files = errorRecordingsIn(data);
    // Exactly one, also for the fault that the game survives: reaching the normal end must not add
    // a second file.
    ASSERT_EQ(files.size(), 1u) << run.output;
    const fs::path written = files[0];
    EXPECT_NE(run.output.find("the recording so far is in " + written.string()), std::string::npos) << run.output;
    if (std::string(fault.kind) == "throw") {
      EXPECT_EQ(run.exitCode, 6) << run.output;
      EXPECT_NE(run.output.find("stopped on an error: a test fault at frame 40"), std::string::npos) << run.output;
    } else {
      // Just the thrown error has an exit code of its own to check. For the others it is enough
      // that the code is 0 if the game went on and something else if it was stopped.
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
  // The recording may hold other events beside the marker, so the markers are picked out first.
  // Whole entries are then compared: a second marker, another frame or an extra field would fail.
  for (const Json& e : recorded["events"]) {
    if (e.contains("marker")) markers.push_back(e);
  }
  EXPECT_EQ(markers, Json::parse(R"([{"frame": 50, "marker": 1}])"));
  const AppRun replay = runGravmoor("--headless --verbose --script " + quotedPath(recording), false);
  EXPECT_NE(replay.output.find("Replay: marker 1 at frame 50"), std::string::npos) << replay.output;
}

// Counts line ends, so a last line without one is not included.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(RecordReplay, ARefusedRecordingPathSaysWhyOnceAndTouchesNothing) {
  const gm::test::TempFolder folder;
  const fs::path dir = folder.path() / "a folder";
  const fs::path fifo = folder.path() / "pipe";
  const fs::path readOnly = folder.path() / "read-only";
  fs::create_directories(dir);
  // Opening a pipe for writing normally waits until someone reads from it. The path therefore has
  // to be refused by its type, or the run could hang instead of ending with a message.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(readOnly);
  std::ofstream(readOnly / "kept.json") << "an earlier recording";
  // The folder loses its write permission while the file in it is left alone. What must be refused
  // is creating a file there, which is what the expected message says.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root writes in any folder; the read-only case runs as nobody then.
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  fs::permissions(data, fs::perms::all);
  // The parent is opened as well, since a run as nobody has to pass through it to reach the
  // folders below.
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
  // A link to itself can never be followed to an end. To be reported as a link, like the two
  // above, it has to be examined itself and not through its target.
  fs::create_symlink(loop, loop);
  // The message repeats the path as it was given, with any "." or link still in it, while the
  // reason for a game's own file names just the last part. For the first such case that is
  // "<data>/./preferences.sqlite" followed by "is the game's own preferences.sqlite".
  const auto refused = [](const fs::path& file, const std::string& why) {
    return "--record " + file.string() + ": " + why;
  };
  const auto ownFile = [&](const fs::path& file) {
    return refused(file, "is the game's own " + file.filename().string() + " in its data folder; give another name");
  };
  struct Case {
    fs::path file;
    std::string says;
    // Put before the command, it lets a single case run as another user; it is empty for the rest.
    std::string environment;
  };
  // Of the game's own files listed here, just preferences.sqlite exists. The others must be
  // refused by their name and folder alone, before there is anything to overwrite.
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
      // The set-aside copy of a damaged store, its log, and the error recordings kept there.
      {data / "preferences.sqlite.corrupt-20270103-120000",
       ownFile(data / "preferences.sqlite.corrupt-20270103-120000"), ""},
      {data / "preferences.sqlite.corrupt-1-wal", ownFile(data / "preferences.sqlite.corrupt-1-wal"), ""},
      {data / "error-recording-x.json", ownFile(data / "error-recording-x.json"), ""},
      {data / "error-recording.json", ownFile(data / "error-recording.json"), ""},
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
    // Every refusal ends with the same code and a single line of output, so the cases differ just
    // in their wording.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(lineCount(run.output), 1) << run.output;
    EXPECT_NE(run.output.find("gravmoor: " + c.says), std::string::npos) << run.output;
  }
  // From here on the test looks at what the runs left behind: the files keep their text, the links
  // are still links, and the folder and the pipe are as they were made.
  EXPECT_EQ(readText(data / "preferences.sqlite"), "the player's progress");
  EXPECT_EQ(readText(folder.path() / "target.json"), "the link's file");
  EXPECT_TRUE(fs::is_symlink(toFile) && fs::is_symlink(dangling) && fs::is_symlink(loop));
  EXPECT_TRUE(errorRecordingsIn(data).empty());
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_TRUE(fs::is_fifo(fifo));
  // The folder that was missing must not be made on the way to refusing the path.
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
  EXPECT_EQ(readText(readOnly / "kept.json"), "an earlier recording");
  // The one entry is kept.json. A trial file left behind by the check would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(readOnly), fs::directory_iterator()), 1);
}

TEST(RecordReplay, ALongLegalNameIsWrittenWhole) {
  const gm::test::TempFolder folder;
  // 250 letters and the 5 of ".json" make 255, the usual limit for one file name on Linux.
  // Anything added to it, such as an ending for a temporary file, would no longer fit.
  const fs::path file = folder.path() / (std::string(250, 'a') + ".json");
  const AppRun run = runGravmoor(
      "--headless --frames 5 --data-dir " + quotedPath(folder.path() / "data") + " --record " + quotedPath(file),
      false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readJson(file)["frames"], 5) << run.output;
}

// A data folder open to all, beside a sticky folder holding another user's file:
// a game run as nobody may pass the probe there, but may not replace the file.
struct OtherUsersFile {
  OtherUsersFile() {
    const fs::path shared = folder.path() / "shared";
    fs::create_directories(shared);
    fs::create_directories(data);
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(data, fs::perms::all);
    // In a folder with the sticky bit, anyone may add files, but just a file's owner, the folder's
    // owner or root may rename or replace it. That is why creating a file there works and the
    // final rename over this one fails.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    // Written by the test itself, which runs as root when this is used, so the file does not
    // belong to nobody.
    std::ofstream(theirs) << "another user's file";
  }
  // Members are set up in the order they stand here, and the two paths below are made from this
  // folder, so it must stay first. All of it is ready before the constructor's body runs.
  const gm::test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  const fs::path theirs = folder.path() / "shared" / "theirs.json";
};

// The folder let the check's probe in but refuses the rename at the end: the
// session goes to the data folder, and the exit code says the file was not written.
TEST(RecordReplay, ARecordingRefusedAtTheEndIsKeptInTheDataFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave another user's file in a sticky folder";
  if (!nobodyCanRunGravmoor()) GTEST_SKIP() << "the user nobody cannot reach this build to run the game";
  const OtherUsersFile sticky;
  const fs::path& data = sticky.data;
  const fs::path& theirs = sticky.theirs;
  const AppRun run = runGravmoor(
      "--headless --frames 5 --data-dir " + quotedPath(data) + " --record " + quotedPath(theirs), false, kAsNobody);
  // The session ran to its end, but the file that was asked for does not exist as a recording, so
  // the run must not report success.
  EXPECT_EQ(run.exitCode, 2) << run.output;
  const std::vector<fs::path> kept = errorRecordingsIn(data);
  ASSERT_EQ(kept.size(), 1u) << run.output;
  // "Operation not permitted" is the system's answer to the sticky bit. A folder without write
  // permission gives "Permission denied" instead, so the text shows that the refusal came at the
  // rename.
  EXPECT_NE(run.output.find("could not write " + theirs.string() + " (Operation not permitted); the recording is in " +
                            kept[0].string()),
            std::string::npos)
      << run.output;
  EXPECT_EQ(readJson(kept[0])["frames"], 5);
  EXPECT_EQ(readText(theirs), "another user's file");
}

// The same refusing FILE, met by an error mid-session: the recording so far
// goes to the data folder with one line, whether the game goes on or a fatal
// signal stops it.
TEST(RecordReplay, AnErrorWhoseFileRefusesTheWriteGoesToTheDataFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave another user's file in a sticky folder";
  if (!nobodyCanRunGravmoor()) GTEST_SKIP() << "the user nobody cannot reach this build to run the game";
  for (const char* fault : {"error", "abort"}) {
    SCOPED_TRACE(fault);
    const OtherUsersFile sticky;
    const fs::path& data = sticky.data;
    const fs::path& theirs = sticky.theirs;
    const AppRun run = runGravmoor(
        "--headless --scene GamePlay --frames 60 --data-dir " + quotedPath(data) + " --record " + quotedPath(theirs),
        false, std::string(kAsNobody) + " GRAVMOOR_FAULT=" + fault + "@40");
    const std::vector<fs::path> kept = errorRecordingsIn(data);
    // The surviving game meets the refusing file at the fault and has its normal end still to
    // come, yet one recording is all that may be left.
    ASSERT_EQ(kept.size(), 1u) << run.output;
    EXPECT_NE(run.output.find("could not write " + theirs.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the recording so far is in " + kept[0].string()), std::string::npos) << run.output;
    const Json recording = readJson(kept[0]);
    ASSERT_TRUE(recording.is_object()) << readText(kept[0]);
    // The aborted game stops with 41 frames, while the other goes on after the error and may have
    // written more of its 60.
    EXPECT_GE(recording["frames"], 41);
    EXPECT_EQ(readText(theirs), "another user's file");
  }
}

// Each faulty session keeps its own recording; only the newest five stay.
TEST(RecordReplay, EachErrorRecordingHasItsOwnNameAndTheNewestFiveAreKept) {
  const gm::test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  // Five earlier ones, the oldest written first, and a file of the player's that only looks alike.
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 5; ++i) {
    const fs::path old = data / ("error-recording-2020010" + std::to_string(i + 1) + "-120000.json");
    std::ofstream(old) << "{}";
    // The file times follow the order of the names: the first is 100 hours old and the fifth 96.
    // Oldest by name and oldest by time are therefore the same file.
    fs::last_write_time(old, now - std::chrono::hours(100 - i));
  }
  std::ofstream(data / "error-recording-notes.txt") << "the player's";
  const auto faultySession = [&data] {
    return runGravmoor("--headless --scene GamePlay --frames 45 --data-dir " + quotedPath(data), false,
                       "GRAVMOOR_FAULT=error@40");
  };
  const AppRun first = faultySession();
  const AppRun second = faultySession();  // most likely within the same second
  const std::vector<fs::path> kept = errorRecordingsIn(data);
  // Five old files and two new ones make seven, so the two oldest have to go. The text file is not
  // counted among them.
  ASSERT_EQ(kept.size(), 5u);
  for (const char* oldest : {"error-recording-20200101-120000.json", "error-recording-20200102-120000.json"}) {
    EXPECT_FALSE(fs::exists(data / oldest)) << oldest;
  }
  std::set<std::string> said;
  for (const AppRun* run : {&first, &second}) {
    const std::string marker = "the recording so far is in ";
    const std::size_t at = run->output.find(marker);
    ASSERT_NE(at, std::string::npos) << run->output;
    // Takes what stands between the marker and the end of its line, which is the path that the run
    // itself reported.
    const std::string file = run->output.substr(at + marker.size(), run->output.find('\n', at) - at - marker.size());
    // The fault at frame 40 does not stop this game, so its recording covers all 45 frames.
    EXPECT_EQ(readJson(file)["frames"], 45) << file;
    said.insert(file);
  }
  // The set would hold one entry if both sessions had reported the same file, which a name made
  // from the second alone could cause.
  EXPECT_EQ(said.size(), 2u) << "the second session keeps the first's recording";
  EXPECT_TRUE(fs::exists(data / "error-recording-notes.txt"));
}

}  // namespace
