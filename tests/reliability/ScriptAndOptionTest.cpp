/*
 * Feeds broken, oversized and random input to the script parser, to the script file loader and to
 * the game's command line, and checks that each answers with a precise message. The parser and
 * loader tests call the code directly and also require that a failed script yields no events. The
 * command line tests start the built game through a shell and judge its exit code and its combined
 * output; they are skipped when the binary does not exist. Temporary folders hold the files, pipes
 * and data folder that a test needs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/input/InputScriptParser.h"
#include "platform/input/ScriptedInputSource.h"
#include "tests/support/TempFolder.h"
#include "tests/reliability/StressScale.h"

namespace gm {
namespace {

// Valid on purpose: the random edits below start from it, and the file test counts the events it
// expands to.
const std::string kGoodScript = R"({"platform": "phone", "events": [
  {"frame": 1, "touch": "down", "finger": 0, "x": 100, "y": 50},
  {"frame": 2, "drag": {"finger": 1, "from": [0, 0], "to": [100, 40], "frames": 4}},
  {"frame": 3, "mouse": "down", "x": 5.5, "y": 6, "button": 1},
  {"frame": 4, "key": "down", "name": "Space"}]})";

TEST(ScriptParsing, EveryMalformedFieldGivesTheFieldAndAClearMessage) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Columns count from 1 and point at the start of the bad token: in the first case 60 characters
  // come before 1e400, hence column 61. A number no double can hold fails while the JSON is parsed
  // and has only a position, while 1e39 or 2^64 - 1 parses and is then refused by the check of its
  // field, which can name it.
  const Case cases[] = {
      {R"({"events": [{"frame": 1, "touch": "down", "finger": 0, "x": 1e400, "y": 0}]})",
       "line 1, column 61: number overflow parsing '1e400' (beyond the range of a double)"},
      {R"({"events": [{"frame": 1e400, "key": "down", "name": "A"}]})", "number overflow parsing '1e400'"},
      {R"({"events": [{"frame": 1, "touch": "down", "finger": 0, "x": -1e300, "y": 0}]})",
       "events[0].x: must be from -10000000 to 10000000 pixels"},
      {R"({"events": [{"frame": 1, "drag": {"finger": 0, "from": [0, 1e39], "to": [1, 1], "frames": 2}}]})",
       "events[0].drag.from: must be from -10000000"},
      {R"({"events": [{"frame": 18446744073709551615, "key": "down", "name": "A"}]})",
       "events[0].frame: must be a whole number from 0 to 1073741824"},
      {R"({"events": [{"frame": "3", "key": "down", "name": "A"}]})", "events[0].frame: must be a whole number"},
      {R"({"events": [{"frame": 1, "touch": "down", "finger": 1.5, "x": 0, "y": 0}]})",
       "events[0].finger: must be a whole number"},
      {R"({"events": [{"frame": 1, "touch": "down", "finger": 0, "x": "left", "y": 0}]})",
       "events[0].x: must be a number (pixels)"},
      {R"({"events": [{"frame": 1, "drag": {"finger": 0, "from": [0], "to": [1, 1], "frames": 2}}]})",
       "events[0].drag.from: must be [x, y]"},
      {R"({"events": [{"frame": 1, "key": "down", "name": null}]})", "events[0].name: must name a key"},
      {R"({"events": {"frame": 1}})", "events: must be an array"},
      {R"({"events": [], "platform": 7})", "platform: must be \"phone\" or \"desktop\""},
      {R"({"events": [1]})", "events[0]: must be an object"},
      {"[1, 2]", "script: must be an object"},
      {R"({"events": [}])", "line 1, column 13: not valid JSON"},
      {"", "not valid JSON"},
  };
  for (const Case& c : cases) {
    const ParsedInputScript parsed = parseInputScript(c.script);
    // The expected text is a fragment, so a case may give just the part of the message that
    // matters.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.script << "\n -> " << parsed.error;
    EXPECT_TRUE(parsed.events.empty()) << c.script;
  }
}

TEST(ScriptParsing, RandomAndMutatedScriptsEndInEventsOrAMessageNeverACrash) {
  const char* const tokens[] = {"1e400",    "-1e400", "1e308",   "18446744073709551616",
                                "-0",       "null",   "true",    "[",
                                "]",        "{",      "}",       "\"",
                                ",",        ":",      "\\u0000", "\"frame\"",
                                "\"drag\"", "9e9"};
  // The fixed seed makes a failing script come up again on the next run.
  std::mt19937 random(7);
  const int rounds = test::stressScaled(2000);
  for (int i = 0; i < rounds; ++i) {
    std::string script = kGoodScript;
    for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
      // The script cannot become empty here, which would make this a division by zero: at most
      // four edits remove at most 8 characters each, and the starting script has hundreds.
      const std::size_t at = random() % script.size();
      switch (random() % 3) {
        case 0:
          script.insert(at, tokens[random() % std::size(tokens)]);
          break;
        case 1:
          // erase() stops at the end of the string, so a count that reaches past it is fine.
          script.erase(at, 1 + random() % 8);
          break;
        default:
          // This can be any byte, including NUL and bytes that are not valid UTF-8.
          script[at] = static_cast<char>(random());
      }
    }
    const ParsedInputScript parsed = parseInputScript(script);
    // An edit may leave the script valid, so success is accepted too; what is ruled out is a
    // crash, or an error that comes with events.
    if (!parsed.error.empty()) {
      EXPECT_TRUE(parsed.events.empty()) << script;
      EXPECT_TRUE(parsed.error.starts_with("input script: ")) << parsed.error;
    }
  }
  // Nesting deeper than any script: still an answer.
  EXPECT_FALSE(parseInputScript(std::string(100000, '[') + std::string(100000, ']')).error.empty());
}

// 87 KB of long drags once expanded to 5 GB before the first frame.
TEST(ScriptParsing, WhatAScriptExpandsToIsBoundedBeforeItIsExpanded) {
  std::string script = R"({"events": [)";
  for (int i = 0; i < 1000; ++i) {
    script += std::string(i == 0 ? "" : ",") +
              R"({"frame": 1, "drag": {"finger": 0, "from": [0, 0], "to": [9, 9], "frames": 100000}})";
  }
  script += "]}";
  const ParsedInputScript parsed = parseInputScript(script);
  // A drag gives two events more than its frames, so nine of these make 9 * 100002 = 900018 events
  // and the tenth would reach 1000020. The message must therefore name events[9], not the last
  // drag or the script as a whole.
  EXPECT_NE(parsed.error.find("events[9].drag.frames: takes the script past 1000000 events"), std::string::npos)
      << parsed.error;
  EXPECT_TRUE(parsed.events.empty());
  // Right at the bound is still a script.
  const ParsedInputScript atTheBound = parseInputScript(
      R"({"events": [{"frame": 1, "drag": {"finger": 0, "from": [0, 0], "to": [9, 9], "frames": 99998}}]})");
  EXPECT_TRUE(atTheBound.error.empty()) << atTheBound.error;
}

TEST(ScriptFiles, OnlyARegularFileWithinTheCapIsRead) {
  test::TempFolder temp;
  const std::filesystem::path fifo = temp.path() / "fifo.json";
  // Opening a pipe that has no writer blocks a plain read, so the loader has to look at the file
  // type first or this test hangs.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // nobody ever writes to it
  const std::filesystem::path huge = temp.path() / "huge.json";
  std::ofstream(huge).close();
  // Growing the file sets its size without writing the content, one byte past the cap.
  std::filesystem::resize_file(huge, ScriptedInputSource::kMaxFileBytes + 1);
  const std::filesystem::path good = temp.path() / "good.json";
  std::ofstream(good) << kGoodScript;
  struct Case {
    std::filesystem::path file;
    std::string error;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero: is not a regular file"},
      {fifo, "fifo.json: is not a regular file"},
      {temp.path(), "is not a regular file"},
      {huge, "huge.json: is larger than " + std::to_string(ScriptedInputSource::kMaxFileBytes) + " bytes"},
      {temp.path() / "missing.json", "missing.json: cannot be read (No such file or directory)"},
  };
  for (const Case& c : cases) {
    const ScriptedInputSource::Loaded loaded = ScriptedInputSource::fromFile(c.file);
    EXPECT_NE(loaded.error.find(c.error), std::string::npos) << c.file << ": " << loaded.error;
    // The source is dereferenced after a failure as well, so fromFile() must hand back one with an
    // empty timeline rather than null.
    EXPECT_TRUE(loaded.source->timeline().empty());
  }
  const ScriptedInputSource::Loaded loaded = ScriptedInputSource::fromFile(good);
  EXPECT_TRUE(loaded.ok()) << loaded.error;
  // Touch, mouse and key give one event each and the four-frame drag gives 4 + 2, so 3 + 6 = 9.
  EXPECT_EQ(loaded.source->timeline().size(), 9u);  // the drag is six events
}

// An exitCode of -1 means that the game was not run because its binary does not exist; callers
// skip the test on it.
struct GameRun {
  int exitCode = -1;
  std::string output;
};

// The game binary of this build, bounded by timeout(1) so a hang fails instead of waiting.
GameRun runGame(const std::string& arguments) {
  // The game is found relative to the running test: a test at build/tests/t looks in build/app.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path game = self.parent_path().parent_path() / "app" / "gravmoor";
  GameRun run;
  if (!std::filesystem::exists(game)) return run;
  // The arguments go through the shell as they are, so callers must quote paths themselves. Error
  // output is merged in, because the messages are searched for in one string.
  const std::string command = "timeout 30 " + game.string() + " --headless " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  // The output is read to its end before pclose(), so the game cannot get stuck writing to a full
  // pipe.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  // A death by signal is turned into 128 plus the signal number, the form a shell uses too: a
  // segmentation fault, signal 11, becomes 139.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(GameCommandLine, BadOptionsAndScriptsEndWithAReadableMessageNotACrashOrAHang) {
  test::TempFolder temp;
  const std::filesystem::path fifo = temp.path() / "fifo.json";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path overflow = temp.path() / "overflow.json";
  std::ofstream(overflow) << R"({"events": [{"frame": 1, "touch": "down", "finger": 0, "x": 1e400, "y": 0}]})";
  // The runs get a data folder inside the temporary one, so they do not touch a player's real
  // saves.
  const std::string data = " --data-dir '" + (temp.path() / "data").string() + "'";
  struct Case {
    std::string arguments;
    int exitCode;  // 0: any failure that is not a crash
    const char* message;
  };
  const Case cases[] = {
      {"--frames abc", 0, "--frames: \"abc\" is not a number; give a whole number from 0 to 2147483647"},
      {"--frames 1e400", 0, "\"1e400\" is not a number"},
      {"--frames 99999999999", 0, "99999999999 is out of range; give a whole number from 0 to 2147483647"},
      {"--width 100", 0, "--width: 100 is out of range; give a whole number from 320 to 7680"},
      {"--seed abc", 2, "--seed: \"abc\" is not a number; give a whole number from 0 to 4294967295"},
      {"--frames 1 --script /dev/zero", 2, "/dev/zero: is not a regular file"},
      {"--frames 1 --script '" + fifo.string() + "'", 2, "is not a regular file"},
      {"--frames 1 --script '" + overflow.string() + "'", 2, "number overflow parsing '1e400'"},
  };
  for (const Case& c : cases) {
    const GameRun run = runGame(c.arguments + data);
    if (run.exitCode == -1) GTEST_SKIP() << "the game binary is not built";
    if (c.exitCode != 0) {
      EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.output;
    }
    // Zero would mean the bad option was accepted, and 128 or more that a signal ended the game.
    EXPECT_TRUE(run.exitCode > 0 && run.exitCode < 128) << c.arguments << ": " << run.exitCode;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
    EXPECT_LT(run.output.size(), 400u) << c.arguments << ": " << run.output;  // no 300-digit bound
  }
}

TEST(GameCommandLine, SettingsAreReadAsScriptsAreWithEveryFaultOneLineAndExitTwo) {
  test::TempFolder temp;
  const std::filesystem::path fifo = temp.path() / "fifo.json";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Writes the text and returns the path already quoted for the shell. The temporary stream is
  // closed at the end of its statement, so the file is complete before the game reads it.
  auto settingsFile = [&](const char* name, const std::string& text) {
    const std::filesystem::path file = temp.path() / name;
    std::ofstream(file) << text;
    return "'" + file.string() + "'";
  };
  // 1500000 digits take the file past the cap of 1048576 bytes, so it is refused for its size; the
  // 100000 digits of digits.json stay below the cap and reach the parser.
  const std::string huge = settingsFile("huge.json", "{\"interstitialGapSeconds\": " + std::string(1500000, '1') + "}");
  const std::string data = " --data-dir '" + (temp.path() / "data").string() + "'";
  struct Case {
    std::string settings;
    const char* message;
  };
  const Case cases[] = {
      {settingsFile("overflow.json", "{\n  \"interstitialGapSeconds\": 1e400\n}"),
       "overflow.json: line 2, column 29: number overflow parsing '1e400'"},
      {settingsFile("digits.json", "{\"interstitialsPerScene\": " + std::string(100000, '9') + "}"),
       "digits.json: line 1, column 27: number overflow"},
      {"/dev/zero", "settings file /dev/zero: is not a regular file"},
      {"'" + fifo.string() + "'", "fifo.json: is not a regular file"},
      {huge, "huge.json: is larger than 1048576 bytes"},
      {settingsFile("broken.json", "{\"supportMail\": }"), "broken.json: line 1, column 17: not valid JSON"},
  };
  for (const Case& c : cases) {
    const GameRun run = runGame("--frames 1 --settings " + c.settings + data);
    if (run.exitCode == -1) GTEST_SKIP() << "the game binary is not built";
    EXPECT_EQ(run.exitCode, 2) << c.settings << ": " << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.settings << ": " << run.output;
    // Exactly one line break means that the message is the whole output, with no second report of
    // the same fault.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.settings << ": " << run.output;
    // The limit also keeps the 100000-digit number from being echoed in the message.
    EXPECT_LT(run.output.size(), 400u) << c.settings << ": " << run.output;
  }
}

}  // namespace
}  // namespace gm
