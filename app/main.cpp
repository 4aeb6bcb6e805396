/*
 * Turns the command line into options and hands them to the browser or desktop run, whichever the
 * build targets.
 */
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserRun.h"
#endif

int main(int argc, char** argv) {
  CLI::App cli{"Gravmoor: the rampage and hunt games"};
  GameOptions options;
  cli.set_version_flag("--version", std::string("gravmoor ") + GRAVMOOR_VERSION);
  addGameOptions(cli, options);
  // Zero also ends the program here; only a negative code goes on.
  if (const int code = readCommandLine(cli, argc, argv, options); code >= 0) return code;
#ifdef __EMSCRIPTEN__
  startInBrowser(options);  // the frames run after main has returned
  return 0;
#else
  return runGame(options);
#endif
}
