/*
 * Declares the command line's options and turns the parsed result into either a go-ahead or an
 * exit code. addGameOptions binds each option to a field of GameOptions, so it must run first, on
 * the same object that readCommandLine is given, and that object must outlive the parse. Checks on
 * one value sit beside their option; those that weigh options against each other, or look at the
 * recording path, run after the parse has filled the fields.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/ExitCodes.h"
#include "app/RecordingFile.h"
#include "platform/input/MinWindowSize.h"

namespace {

// Says in words what is wrong with a whole-number option (CLI11's own range
// check prints the bounds of a double, some 300 digits).
CLI::Validator wholeNumber(long long low, long long high) {
  // Built once and captured by value, since the validator outlives this call.
  const std::string wanted = "give a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  return CLI::Validator(
      [low, high, wanted](std::string& text) {
        long long value = 0;
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it cannot use, so "12x" leaves stop short of end
        // and is refused as no number. Twenty nines are read to the end but overflow, so they get
        // the range message instead. An empty string returned from the check means the value is
        // accepted.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || stop != end || error == std::errc::invalid_argument) {
          return "\"" + text + "\" is not a number; " + wanted;
        }
        if (error == std::errc::result_out_of_range || value < low || value > high) {
          return text + " is out of range; " + wanted;
        }
        return std::string();
      },
      "");
}

// One line, whatever CLI11 put in its message.
std::string oneLine(std::string text) {
  // The search resumes at the replaced spot, which is harmless because "; " holds no newline, so
  // the loop ends.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
  return text;
}

// What the options refuse together that no single option can check.
std::string combinationError(const GameOptions& o) {
  if (o.headless && !o.screenshot.empty()) return "--screenshot needs a window: a headless run draws nothing";
  return {};
}

}  // namespace

int readCommandLine(CLI::App& cli, int argc, char** argv, GameOptions& options) {
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end here too, with CLI11's own text and exit code 0.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e);
    std::fprintf(stderr, "gravmoor: %s (see --help)\n", oneLine(e.what()).c_str());
    return exit_code::kBadInput;
  }
  // Later code tells a typed value from a default by this set, as when a recorded session fills in
  // the rest. get_name(false, true) joins all of an option's names with commas, so giving an
  // option here a second name would break lookups such as "--game".
  for (const CLI::Option* option : cli.get_options()) {
    if (option->count() > 0) options.given.insert(option->get_name(false, true));
  }
  std::string error = combinationError(options);
  // Asks whether the option was given, not whether the path is non-empty, so an explicitly empty
  // path is checked too.
  if (error.empty() && options.given.count("--record") > 0) error = recordingPathRefusal(options.record);
  if (error.empty()) return -1;
  std::fprintf(stderr, "gravmoor: %s\n", error.c_str());
  return exit_code::kBadInput;
}

void addGameOptions(CLI::App& cli, GameOptions& o) {
  cli.add_flag("--headless", o.headless, "Run without a window");
  cli.add_option("--game", o.game, "Which game: rampage or hunt")->check(CLI::IsMember({"rampage", "hunt"}));
  cli.add_option("--scene", o.scene, "Scene to start on");
  // The lower bound of 0 keeps the default of -1 out of the user's reach, so it can go on meaning
  // that no count was given. The pointer is kept for --screenshot to depend on.
  CLI::Option* frames = cli.add_option("--frames", o.frames,
                                       "Frames to run, then exit (default: until the window closes; headless: " +
                                           std::to_string(kHeadlessFrames) + ")")
                            ->check(wholeNumber(0, INT_MAX));
  cli.add_option("--script", o.script, "Scripted input timeline (JSON)")->check(CLI::ExistingFile);
  cli.add_option("--record", o.record,
                 "Write the session's whole input to FILE when it ends (or stops on an error), as a script that "
                 "--script plays back the same")
      ->type_name("FILE");
  cli.add_option("--data-dir", o.dataDir, "Folder for saved data (default: the XDG data home)");
  cli.add_option("--settings", o.settings, "Settings file (JSON)");
  cli.add_option("--platform", o.platform, "phone or desktop")->check(CLI::IsMember({"phone", "desktop"}));
  cli.add_option("--width", o.width, "Window width")->check(wholeNumber(gm::kMinWindowWidth, 7680));
  cli.add_option("--height", o.height, "Window height")->check(wholeNumber(gm::kMinWindowHeight, 4320));
  cli.add_flag("--fullscreen", o.fullscreen, "Fullscreen window");
  cli.add_option("--resize", o.resize, "Resize the window to WxH before frame N (WxH@N), as a user would")
      ->check([](const std::string& value) {
        int w = 0, h = 0, frame = 0;
        char end = 0;
        // The trailing %c catches leftovers: "1000x700@30" fills three fields and passes,
        // "1000x700@30z" fills four and "1000x700" two, so both are refused.
        const bool ok = std::sscanf(value.c_str(), "%dx%d@%d%c", &w, &h, &frame, &end) == 3 &&
                        w >= gm::kMinWindowWidth && h >= gm::kMinWindowHeight && frame >= 0;
        return ok ? std::string() : std::string("--resize wants WIDTHxHEIGHT@FRAME, e.g. 1000x700@30");
      });
  // The game narrows the seed to 32 bits; without the upper bound 4294967296 would run as seed 0.
  cli.add_option("--seed", o.seed, "Seed the game's random source, so a scripted run repeats exactly")
      ->check(wholeNumber(0, 4294967295LL));
  cli.add_flag("--verbose", o.verbose, "Show debug log lines (also GRAVMOOR_LOG=debug)");
  // The needs calls form a chain: --shots-at requires --screenshot, which requires --frames, so a
  // run that takes pictures has been given its frame count.
  CLI::Option* shot = cli.add_option("--screenshot", o.screenshot,
                                     "Write a PNG of the window after --frames frames (not with --headless)")
                          ->needs(frames);
  cli.add_option("--shots-at", o.shotsAt, "Also write FILE-fN.png at each of these frames (with --screenshot FILE)")
      ->delimiter(',')
      ->check(CLI::NonNegativeNumber)
      ->needs(shot);
}
