#include "app/GameOptions.h"

#include <cstdio>

#include <CLI/CLI.hpp>

void addGameOptions(CLI::App& cli, GameOptions& o) {
  cli.add_flag("--headless", o.headless, "Run without a window");
  cli.add_option("--game", o.game, "Which game: rampage or hunt")->check(CLI::IsMember({"rampage", "hunt"}));
  cli.add_option("--scene", o.scene, "Scene to start on");
  CLI::Option* frames = cli.add_option("--frames", o.frames, "Frames to run, then exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--script", o.script, "Scripted input timeline (JSON)")->check(CLI::ExistingFile);
  cli.add_option("--data-dir", o.dataDir, "Folder for saved data (default: the XDG data home)");
  cli.add_option("--settings", o.settings, "Settings file (JSON)");
  cli.add_option("--platform", o.platform, "phone or desktop")->check(CLI::IsMember({"phone", "desktop"}));
  cli.add_option("--width", o.width, "Window width")->check(CLI::Range(320, 7680));
  cli.add_option("--height", o.height, "Window height")->check(CLI::Range(240, 4320));
  cli.add_flag("--fullscreen", o.fullscreen, "Fullscreen window");
  cli.add_option("--resize", o.resize, "Resize the window to WxH before frame N (WxH@N), as a user would")
      ->check([](const std::string& value) {
        int w = 0, h = 0, frame = 0;
        char end = 0;
        const bool ok = std::sscanf(value.c_str(), "%dx%d@%d%c", &w, &h, &frame, &end) == 3 && w >= 320 &&
                        h >= 240 && frame >= 0;
        return ok ? std::string() : std::string("--resize wants WIDTHxHEIGHT@FRAME, e.g. 1000x700@30");
      });
  cli.add_flag("--verbose", o.verbose, "Show debug log lines (also GRAVMOOR_LOG=debug)");
  CLI::Option* shot =
      cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window after --frames frames")->needs(frames);
  cli.add_option("--shots-at", o.shotsAt, "Also write FILE-fN.png at each of these frames (with --screenshot FILE)")
      ->delimiter(',')
      ->check(CLI::NonNegativeNumber)
      ->needs(shot);
}
